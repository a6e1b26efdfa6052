/*
 * Runs the heal card's effect: particles, health added through the wall system, then a sound.
 */
#include "Scripts/Concretes/Controllers/HealthCardController.h"

#include "Engine/Async/Async.h"
#include "Scripts/Ecs/Systems/Players/SetPlayerWallHealthSystem.h"

namespace Quillbarrow::Controllers {

Engine::Task<> HealthCardController::HandleOnProcessCompleted() {
    PlayParticles(true);
    // Damage serves as the heal amount: 20 with an increase of 0.5 gives 20 + 10 = 30.
    const float heal = Stats().Damage + Stats().Damage * CanIncreaseValue();
    if (_world) {
        if (auto* wall = _world->GetExistingSystem<Systems::Players::SetPlayerWallHealthSystem>()) {
            wall->AddHealthData(heal);
        }
    }
    if (CardService()) {
        CardService()->SoundService().Play(Enums::SoundName::Heal);
    }
    // Keeps the task open until the next frame.
    co_await Engine::NextFrame();
}

}  // namespace Quillbarrow::Controllers
