/*
 * Runs one timed particle burst between the points given to SetStartPoint and SetEndPoint. The
 * object's active flag doubles as the busy flag, so PlayAsync clears it last.
 */
#include "Scripts/Concretes/Controllers/AttractorController.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Controllers {

void AttractorController::Awake() {
    _particles = GetComponent<Engine::UiParticleEmitter>();
}

void AttractorController::SetStartPoint(Engine::GameObject& start) {
    if (_particles) {
        _particles->SetEmissionAnchor(&start);
    }
}

void AttractorController::SetEndPoint(Engine::GameObject& end) {
    if (_particles) {
        _particles->SetAttractorTarget(&end);
    }
}

void AttractorController::SetActiveAndPlay() {
    if (!Owner().ActiveSelf()) {
        Owner().SetActive(true);
    }
    Engine::Forget(PlayAsync(), "AttractorController.SetActiveAndPlay");
}

Engine::Task<> AttractorController::PlayAsync() {
    if (_particles) {
        // An emitter still playing is stopped first, so the new flight does not simply continue
        // the old one.
        if (_particles->IsPlaying()) {
            _particles->Stop();
        }
        _particles->Play();
    }
    co_await Engine::Delay(PlayMilliseconds);
    // Tested again because the emitter may have gone during the wait.
    if (_particles) {
        _particles->Stop();
    }
    Owner().SetActive(false);
}

}  // namespace Quillbarrow::Controllers
