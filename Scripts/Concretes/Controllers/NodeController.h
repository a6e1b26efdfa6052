#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Int2.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Sequence.h"
#include "Scripts/Abstracts/Controllers/ICardHolderController.h"
#include "Scripts/Concretes/Controllers/CardController.h"
#include "Scripts/Concretes/Models/NodeDataModel.h"

namespace Quillbarrow::Controllers {

// One cell of the board: where a card stands, the collider the touch ray hits and the lock cover.
class NodeController final : public Engine::Component,
                             public Abstracts::Controllers::ICardHolderController {
public:
    // The collider layer of every cell: the touch ray of the chain input looks only at it.
    static constexpr int ColliderLayer = 8;

    struct Authored {
        Engine::SpriteRenderer* bodySpriteRenderer = nullptr;  // the lock cover; a child
        Engine::Collider2D* collider2D = nullptr;              // on the cell's own object
    };

    NodeController() = default;
    explicit NodeController(Authored authored)
        : _bodySpriteRenderer(authored.bodySpriteRenderer), _collider2D(authored.collider2D) {}

    void SetIndexValue(int x, int z) { _index = {x, z}; }
    // Lock flag, place and index from the layout, then the lock look.
    void SetData(const Models::NodeDataModel& model);
    // Locks (collider off, cover shown) or unlocks the cell; the layout's lock flag stays.
    void SetEnableDisableNode(bool value);

    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] Engine::Transform& Transform() override { return GetTransform(); }
    [[nodiscard]] Engine::Transform& Transform() const { return GetTransform(); }
    [[nodiscard]] Abstracts::Controllers::ICardController* CurrentCard() const override;
    // Only board cards stand in a cell: anything else is not taken.
    void SetCurrentCard(Abstracts::Controllers::ICardController* card) override;
    [[nodiscard]] CardController* Card() const { return _cardController.Get(); }
    [[nodiscard]] Engine::Float3 LocalPosition() const { return {}; }
    [[nodiscard]] Engine::Float3 LocalScale() const { return {1.0f, 1.0f, 1.0f}; }
    void HandleOnSuccessPassCard();

    [[nodiscard]] bool IsDisabled() const { return _isDisabled; }
    [[nodiscard]] Engine::Int2 Index() const { return _index; }
    // Whether the cell takes touches (false while locked).
    [[nodiscard]] bool IsOpen() const { return _collider2D && _collider2D->Enabled(); }
    [[nodiscard]] Engine::Collider2D* Collider() const { return _collider2D.Get(); }

protected:
    void OnDisable() override;

private:
    bool _isDisabled = false;
    Engine::Ref<Engine::SpriteRenderer> _bodySpriteRenderer;
    Engine::Ref<Engine::Collider2D> _collider2D;
    Engine::Int2 _index{};
    Engine::Ref<CardController> _cardController;
    Engine::Sequence _sequence;
};

}  // namespace Quillbarrow::Controllers
