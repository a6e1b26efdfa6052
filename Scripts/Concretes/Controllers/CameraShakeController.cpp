/*
 * Shakes an object when a health event reports a drop. The event bus handler starts
 * ShakeCameraAsync, which offsets the object each frame by fading noise and finally puts it back.
 * Every offset is measured from the local position saved in Start, and the bus binding is held
 * from OnEnable to OnDisable.
 */
#include "Scripts/Concretes/Controllers/CameraShakeController.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Perlin.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"

namespace Quillbarrow::Controllers {

using Helpers::Events::EventBus;
using Helpers::Events::PlayerHealthEvent;

CameraShakeController::CameraShakeController() : CameraShakeController(Authored{}) {}

CameraShakeController::CameraShakeController(Authored authored)
    : _shakeDuration(authored.shakeDuration),
      _shakeStrength(authored.shakeStrength),
      _shakeFrequency(authored.shakeFrequency),
      _transformObject(authored.transform) {}

void CameraShakeController::Awake() {
    // Without an authored target the component moves its own object.
    if (!_transformObject) {
        _transformObject = &Owner();
    }
    _transform = &_transformObject->GetTransform();
}

void CameraShakeController::OnEnable() {
    _playerHealthBinding.Add<&CameraShakeController::HandleOnPlayerHealthEvent>(*this);
    EventBus<PlayerHealthEvent>::Register(_playerHealthBinding);
}

void CameraShakeController::Start() {
    if (_transformObject) {
        _originalLocalPosition = _transform->LocalPosition();
    }
}

void CameraShakeController::OnDisable() {
    _playerHealthBinding.Remove<&CameraShakeController::HandleOnPlayerHealthEvent>(*this);
    EventBus<PlayerHealthEvent>::Deregister(_playerHealthBinding);
}

void CameraShakeController::HandleOnPlayerHealthEvent(PlayerHealthEvent playerHealthEvent) {
    if (_currentHealth.IsDrop(playerHealthEvent.CurrentHealth)) {
        Engine::Forget(ShakeCameraAsync(), "ShakeCameraAsync");
    }
}

Engine::Task<> CameraShakeController::ShakeCameraAsync() {
    float t = 0.0f;
    // A duration of zero never enters the loop, so the division below is not reached.
    while (t < _shakeDuration) {
        // Fades linearly to zero: halfway through the duration, a strength of 0.4 gives an
        // amplitude of 0.2.
        const float amplitude = (1.0f - t / _shakeDuration) * _shakeStrength;
        const auto n = static_cast<float>(_time->TimeSinceStart()) * _shakeFrequency;
        // Noise of 0.5 means no offset, and 0.75 means half the amplitude to the positive side.
        // The two axes read the noise along different lines, so they do not move in step.
        const float dx = amplitude * 2.0f * (Engine::Perlin::Noise(n, 0.0f) - 0.5f);
        const float dy = amplitude * 2.0f * (Engine::Perlin::Noise(0.0f, n) - 0.5f);
        if (!_transformObject) {
            co_return;  // the camera went first
        }
        _transform->SetLocalPosition(_originalLocalPosition + Engine::Float3{dx, dy, 0.0f});
        t += _time->DeltaTime();
        co_await Engine::NextFrame();
    }
    // The last offset in the loop need not be zero, so the rest position is set exactly.
    if (_transformObject) {
        _transform->SetLocalPosition(_originalLocalPosition);
    }
}

}  // namespace Quillbarrow::Controllers
