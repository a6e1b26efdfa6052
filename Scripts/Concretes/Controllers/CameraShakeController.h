#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Math/Float3.h"
#include "Scripts/Concretes/Controllers/WallHealthDrop.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"

namespace Quillbarrow::Controllers {

// Shakes the camera when the wall's health drops: Perlin-noise offsets whose size falls linearly
// from shakeStrength to nothing over shakeDuration, then the rest position again.
class CameraShakeController final : public Engine::Component, public Engine::IInjectable {
public:
    struct Authored {
        float shakeDuration = 0.5f;
        float shakeStrength = 0.2f;
        float shakeFrequency = 10.0f;
        Engine::Ref<Engine::GameObject> transform;  // what is shaken; this object when unset
    };

    CameraShakeController();
    explicit CameraShakeController(Authored authored);

    void Constructor(Engine::Time& time) { _time = &time; }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &CameraShakeController::Constructor);
    }
    void HandleOnPlayerHealthEvent(Helpers::Events::PlayerHealthEvent playerHealthEvent);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Bound to this component. Shakes are not cancelled by a later one: each restores the rest
    // position when it ends, so the last to end leaves it there.
    Engine::Task<> ShakeCameraAsync();

    float _shakeDuration;
    float _shakeStrength;
    float _shakeFrequency;
    Engine::Ref<Engine::GameObject> _transformObject;
    Engine::Transform* _transform = nullptr;  // of _transformObject, checked before each use
    Engine::Time* _time = nullptr;
    Engine::Float3 _originalLocalPosition{};
    WallHealthDrop _currentHealth;
    Helpers::Events::EventBinding<Helpers::Events::PlayerHealthEvent> _playerHealthBinding;
};

}  // namespace Quillbarrow::Controllers
