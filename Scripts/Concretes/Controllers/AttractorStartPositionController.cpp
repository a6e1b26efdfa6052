/*
 * Moves the marker to the given point, keeps its object active for 1100 ms and then switches it
 * off, which marks it free for another flight.
 */
#include "Scripts/Concretes/Controllers/AttractorStartPositionController.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Controllers {

void AttractorStartPositionController::SetActiveAndPlay(Engine::Float3 position) {
    GetTransform().SetPosition(position);
    Owner().SetActive(true);
    Engine::Forget(HoldAsync(), "AttractorStartPositionController.SetActiveAndPlay");
}

Engine::Task<> AttractorStartPositionController::HoldAsync() {
    co_await Engine::Delay(PlayMilliseconds);
    Owner().SetActive(false);
}

}  // namespace Quillbarrow::Controllers
