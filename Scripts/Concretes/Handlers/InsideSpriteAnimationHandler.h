#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Float3.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/ITriggerEnter2DHandler.h"
#include "Engine/Tween/Sequence.h"

namespace Quillbarrow::Handlers {

// The card's inner sprite: a squash and stretch whenever a collider enters its trigger.
class InsideSpriteAnimationHandler final : public Engine::Component,
                                           public Engine::ITriggerEnter2DHandler {
public:
    static constexpr float SquashScale = 0.8f;
    static constexpr float StretchScale = 1.2f;
    static constexpr float StepSeconds = 0.15f;

    // The trigger collider on the same object; set by the card's template.
    void SetCollider(Engine::Collider2D* collider) { _collider2D = collider; }
    void SetEnableDisableCollider(bool enabled);
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }

protected:
    void Start() override;
    void OnDisable() override { _sequence.Kill(); }

private:
    Engine::Ref<Engine::Collider2D> _collider2D;
    Engine::Float3 _startScale{1.0f, 1.0f, 1.0f};
    Engine::Sequence _sequence;
};

}  // namespace Quillbarrow::Handlers
