/*
 * Lends enemy views from the pool, plays out their deaths and keeps the number of enemies left in
 * the wave. A kill runs as a coroutine: the dying animation, coin flights, the reward, the return
 * to the pool, and then one off the count. When the count reaches zero the game state is moved to
 * CheckWin a frame later. The flows poll _isGamePaused to hold still during a pause, and _inFlight
 * lists the views they hold so that OnDestroy can give them back.
 */
#include "Scripts/Concretes/Managers/EnemyManager.h"

#include <algorithm>
#include <string>

#include "Engine/Async/Forget.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Di/Injector.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"
#include "Scripts/Abstracts/Services/IAttractorService.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/Helpers/Events/EnemyCountUpdateEvent.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Managers/PoolManager.h"
#include "Scripts/Concretes/ScriptableObjects/EnemyDataContainerSO.h"

namespace Quillbarrow::Managers {

using Abstracts::Services::IAttractorService;
using Abstracts::Services::ILevelService;
using Controllers::EnemyVisualController;
using Enums::GameState;

EnemyManager::EnemyManager(Authored authored)
    : _currentEnemyCount(authored.startingCount),
      _enemies(std::move(authored.enemies)),
      _sprites(authored.sprites) {}

void EnemyManager::Constructor(Abstracts::Services::IGameService& gameService,
                               Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer,
                               IAttractorService* attractorService, ILevelService* levelService) {
    _gameService = &gameService;
    _playerDataContainer = &playerDataContainer;
    _attractorService = attractorService;
    _levelService = levelService;
}

// Resolved by hand because two services are optional: an unbound attractor or level service
// becomes null, and the code that uses them tests for that. The game service and player data are
// resolved without such a check.
void EnemyManager::Inject(Engine::Injector& injector) {
    Engine::Container& container = injector.GetContainer();
    IAttractorService* attractor =
        container.IsBound<IAttractorService>() ? &container.Resolve<IAttractorService>() : nullptr;
    ILevelService* level =
        container.IsBound<ILevelService>() ? &container.Resolve<ILevelService>() : nullptr;
    Constructor(container.Resolve<Abstracts::Services::IGameService>(),
                container.Resolve<Abstracts::DataContainers::IPlayerDataContainer>(), attractor,
                level);
}

void EnemyManager::Awake() {
    if (_instance && _instance.Get() != this) {
        Engine::Log::Warning("A second enemy manager on \"" + Owner().Name() +
                             "\" replaces the first as the battle's.");
    }
    // The latest manager to wake takes over, unlike the pool manager, where the first one stays.
    _instance = Engine::Ref<EnemyManager>(this);
}

void EnemyManager::OnEnable() {
    // Each change of the count goes out on the event bus, so listeners need no reference to this
    // manager.
    _enemyCountDisposableBag.Add(_currentEnemyCount.Subscribe([](int count) {
        Helpers::Events::EnemyCountUpdateEvent countEvent;
        countEvent.EnemyCount = count;
        Helpers::Events::EventBus<Helpers::Events::EnemyCountUpdateEvent>::Raise(countEvent);
    }));
    if (_gameService) {
        _gameStateDisposableBag.Add(_gameService->GameState().Subscribe(
            [this](GameState state) { _isGamePaused = state == GameState::Pause; }));
    }
    if (_levelService) {
        // The handler is stored because OnDisable must pass the same one to unsubscribe.
        _waveHandler = ILevelService::IntHandler::Bind<&EnemyManager::HandleOnWaveUpdate>(*this);
        _levelService->AddOnWaveMaxEnemyCountUpdated(_waveHandler);
    }
}

void EnemyManager::OnDisable() {
    _enemyCountDisposableBag.Dispose();
    _gameStateDisposableBag.Dispose();
    if (_levelService) {
        _levelService->RemoveOnWaveMaxEnemyCountUpdated(_waveHandler);
    }
}

void EnemyManager::OnDestroy() {
    // The flows end with this component; the views they held must not stay out of their pool.
    std::vector<Engine::Ref<EnemyVisualController>> held;
    // ReturnToPool erases from _inFlight through Forget, so looping over the member itself would
    // invalidate the iteration. The swap leaves Forget an empty list to work on.
    held.swap(_inFlight);
    for (const Engine::Ref<EnemyVisualController>& view : held) {
        if (view) {
            ReturnToPool(*view);
        }
    }
    // A newer manager may already have taken the slot in Awake, and its registration must survive
    // the end of this one.
    if (_instance.Get() == this) {
        _instance = Engine::Ref<EnemyManager>();
    }
}

// Sets the count without the check for an empty wave that HandleOnWaveUpdate makes, so zero given
// here does not start a win.
void EnemyManager::SetMaxEnemyCount(int maxEnemyCount) {
    _currentEnemyCount = maxEnemyCount;
}

const ScriptableObjects::EnemyDataContainerSO* EnemyManager::AssetOf(Enums::EnemyType enemyType) {
    return SharedAssetOf(enemyType).get();
}

// A type without an asset falls back to the first in the list, so an enemy still gets some data.
// With an empty list the result is null.
std::shared_ptr<const ScriptableObjects::EnemyDataContainerSO> EnemyManager::SharedAssetOf(
    Enums::EnemyType enemyType) {
    const auto found = std::find_if(_enemies.begin(), _enemies.end(), [&](const auto& asset) {
        return asset && asset->EnemyType() == enemyType;
    });
    if (found != _enemies.end()) {
        return *found;
    }
    Engine::Log::Warning("The enemy manager has no asset for " +
                         std::string(Enums::ToString(enemyType)) + "; using its first asset.");
    return _enemies.empty() ? nullptr : _enemies.front();
}

// The cast relies on the pool having been looked up by this exact type. Null comes back when there
// is no pool manager, no such pool or no object to lend, so callers must be ready for an enemy
// without a view.
EnemyVisualController* EnemyManager::CreateAndGetEnemyVisual(Enums::EnemyType enemyType,
                                                             Enums::ColorName colorName) {
    auto* pools = PoolManager::Instance();
    auto* pool = pools ? pools->PoolOf(typeid(EnemyVisualController)) : nullptr;
    auto* view = pool ? static_cast<EnemyVisualController*>(pool->Spawn()) : nullptr;
    if (!view) {
        Engine::Log::Warning("No enemy view could be lent; the enemy goes undrawn.");
        return nullptr;
    }
    view->SetEnemyData(SharedAssetOf(enemyType), colorName, _sprites);
    return view;
}

Models::EnemyStats EnemyManager::GetCurrentEnemyStats(Enums::EnemyType enemyType,
                                                      Enums::ColorName colorName) {
    const ScriptableObjects::EnemyDataContainerSO* asset = AssetOf(enemyType);
    return asset ? asset->GetEnemyStatsByColorName(colorName) : Models::EnemyStats{};
}

void EnemyManager::HandleOnWaveUpdate(int max) {
    _currentEnemyCount = max;
    // A wave with nothing to spawn is cleared at once.
    if (max <= 0) {
        SetGameStateToWinAsync();
    }
}

// Binding to Lifetime ends the flow with this component. The empty token passed in requests no
// cancellation of its own.
void EnemyManager::StartDestroyAndSetEnemyVisual(EnemyVisualController* enemyVisual,
                                                 bool destroyImmediately) {
    Engine::Forget(DestroyAndSetEnemyVisual(enemyVisual, destroyImmediately, {}).BindTo(Lifetime()),
                   "EnemyManager.DestroyAndSetEnemyVisual");
}

void EnemyManager::SetGameStateToWinAsync() {
    Engine::Forget(CheckWinNextFrame().BindTo(Lifetime()), "EnemyManager.SetGameStateToWin");
}

Engine::Task<> EnemyManager::CheckWinNextFrame() {
    co_await Engine::NextFrame();
    // A Lose, Pause or Menu set meanwhile stands: only a battle still running is cleared.
    if (_gameService && _gameService->GameState().Value() == GameState::Start) {
        _gameService->GameState() = GameState::CheckWin;
    }
}

// Cancellation also ends the wait, so returning from here does not by itself mean that the game is
// running.
Engine::Task<> EnemyManager::WaitWhilePaused(const Engine::CancellationToken& token) {
    while (_isGamePaused && !token.IsCancellationRequested()) {
        co_await Engine::NextFrame();
    }
}

Engine::Task<> EnemyManager::DestroyAndSetEnemyVisual(EnemyVisualController* enemyVisual,
                                                      bool destroyImmediately,
                                                      Engine::CancellationToken token) {
    // The flow spans many frames, and the Ref lets it notice that the view was destroyed in the
    // meantime.
    Engine::Ref<EnemyVisualController> view(enemyVisual);
    if (token.IsCancellationRequested()) {
        co_return;
    }
    // Immediate removal skips animation, reward and count alike: the view goes back and the wave's
    // number stays as it was.
    if (destroyImmediately) {
        if (view) {
            ReturnToPool(*view);
        }
        co_return;
    }
    // An enemy that was never given a view skips the animation and the coins, but its death is
    // still counted below.
    if (view) {
        co_await KillFlow(view, token);
    }
    co_await CountDeath(token);
}

Engine::Task<> EnemyManager::KillFlow(Engine::Ref<EnemyVisualController> view,
                                      Engine::CancellationToken token) {
    // Listed before the first await, so that OnDestroy can return the view if the flow is cut
    // short.
    _inFlight.push_back(view);
    view->SetState(Enums::EnemyAnimationState::Dying);
    co_await WaitWhilePaused(token);
    co_await Engine::Delay(DeathPauseMilliseconds, token);
    // A pause that began during the delay is caught here, before any coins fly.
    co_await WaitWhilePaused(token);
    // Ends this flow alone; the caller goes on to count the death.
    if (!view) {
        co_return;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Float3 worldPosition = view->Transform().Position();
    // Without a main camera the world position is used unconverted as the flight's start.
    const Engine::Float3 screenPoint =
        camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
    // This number sets how many flights are shown. The amount earned is separate and comes from
    // the view's InGameCoin below.
    const int coins = Engine::RandomSource::Range(2, 5);
    for (int i = 0; i < coins && !token.IsCancellationRequested(); ++i) {
        if (_attractorService) {
            _attractorService->GetAttractor(screenPoint);
        }
        // One flight is launched per frame, so the coins leave in a short stream.
        co_await Engine::NextFrame(token);
    }
    co_await WaitWhilePaused(token);
    co_await Engine::Delay(RewardDelayMilliseconds, token);
    if (!view) {
        co_return;
    }
    if (_attractorService) {
        _attractorService->SoundService().Play(Enums::SoundName::InGameCoin);
    }
    if (_playerDataContainer) {
        // The amount must be read before the view goes back, since the pool may lend it out again
        // with other data.
        _playerDataContainer->IncreaseInGameCoin(view->InGameCoin());
    }
    ReturnToPool(*view);
}

Engine::Task<> EnemyManager::CountDeath(Engine::CancellationToken token) {
    co_await WaitWhilePaused(token);
    // Checked after the pause has ended, so a death that finishes once the battle is lost or left
    // no longer counts.
    if (!_gameService || _gameService->GameState().Value() != GameState::Start ||
        token.IsCancellationRequested()) {
        co_return;
    }
    // Assigning the reactive count also notifies the subscriber from OnEnable. With one enemy left
    // the value becomes 0 and the win check is queued; with three it becomes 2 and the wave goes
    // on.
    _currentEnemyCount = _currentEnemyCount.Value() - 1;
    if (_currentEnemyCount.Value() <= 0) {
        SetGameStateToWinAsync();
    }
}

void EnemyManager::ReturnToPool(EnemyVisualController& view) {
    // Removed from the list first, so OnDestroy cannot return the same view a second time.
    Forget(view);
    if (auto* pools = PoolManager::Instance()) {
        pools->Return(view);
    } else {
        // With no pool to take it, the view is at least hidden.
        view.Owner().SetActive(false);
    }
}

// Also clears entries whose view is already gone, such as those left when KillFlow stops early.
// Inside this class the plain name means this method, so starting a task needs Engine::Forget.
void EnemyManager::Forget(EnemyVisualController& view) {
    std::erase_if(_inFlight, [&](const Engine::Ref<EnemyVisualController>& held) {
        return !held || held.Get() == &view;
    });
}

}  // namespace Quillbarrow::Managers
