/*
 * Turns a popped coin card into coins. The count is worked out once and used for both the flying
 * coins and the credited amount, so the two agree.
 */
#include "Scripts/Concretes/Controllers/CoinCardController.h"

#include <cmath>

#include "Engine/Async/Async.h"
#include "Scripts/Concretes/Controllers/BonusCardController.h"

namespace Quillbarrow::Controllers {

// Damage 5.7 with a bonus of 0.25 pays 5 + 2 = 7, because 2.5 tenths round to the even 2.
int CoinCardController::CoinCount(float damage, float bonusValue) {
    const float tenths = bonusValue * 10.0f;
    // nearbyint in the default rounding mode rounds halves to even.
    return static_cast<int>(std::trunc(damage)) + static_cast<int>(std::nearbyint(tenths));
}

Engine::Task<> CoinCardController::HandleOnProcessCompleted() {
    PlayParticles(false);
    const Engine::Float3 world = GetTransform().Position();
    const Engine::Float3 screen = _camera ? _camera->WorldToScreenPoint(world) : world;
    const int count = CoinCount(Stats().Damage, CanIncreaseValue());
    // The payment below doesn't depend on this service, so coins are credited even when none are
    // shown.
    if (_attractorService) {
        for (int i = 0; i < count; ++i) {
            _attractorService->GetAttractor(screen);
        }
        _attractorService->SoundService().Play(Enums::SoundName::InGameCoin);
    }
    if (_playerDataContainer) {
        _playerDataContainer->IncreaseInGameCoin(count);
    }
    co_await Engine::NextFrame();
}

}  // namespace Quillbarrow::Controllers
