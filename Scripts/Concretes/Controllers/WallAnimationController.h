#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Sequence.h"
#include "Scripts/Concretes/Controllers/WallHealthDrop.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"

namespace Quillbarrow::Controllers {

// Flashes the wall when its health drops: "_HitEffectBlend" of the wall's own material up to 1
// and back to 0, 0.15 s each way, and a light haptic impact. A flash that interrupts another
// starts from the blend reached so far.
class WallAnimationController final : public Engine::Component {
public:
    static constexpr const char* PROPERTY_NAME = "_HitEffectBlend";
    static constexpr float HalfFlashSeconds = 0.15f;

    // The renderer that draws the wall; the first one on this object or below it when unset.
    explicit WallAnimationController(Engine::Ref<Engine::SpriteRenderer> tilemapRenderer = {})
        : _tilemapRenderer(tilemapRenderer) {}

    void HandleOnPlayerHealthEvent(Helpers::Events::PlayerHealthEvent playerHealthEvent);
    [[nodiscard]] const Engine::Sequence& CurrentFlash() const { return _sequence; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Flash();

    Engine::Ref<Engine::SpriteRenderer> _tilemapRenderer;
    Engine::MaterialPropertyBlock* _material = nullptr;  // the renderer's own, taken at Start
    // Bound to the renderer (whose material it animates) and to this component.
    Engine::Sequence _sequence;
    WallHealthDrop _currentHealth;
    Helpers::Events::EventBinding<Helpers::Events::PlayerHealthEvent> _playerHealthBinding;
};

}  // namespace Quillbarrow::Controllers
