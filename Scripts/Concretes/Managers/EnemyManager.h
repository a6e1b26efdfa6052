#pragma once

#include <memory>
#include <vector>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Scripts/Abstracts/Services/IEnemyService.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Concretes/Enums/ColorName.h"
#include "Scripts/Concretes/Enums/EnemyType.h"
#include "Scripts/Concretes/Models/EnemyStats.h"

namespace Quillbarrow::Engine {
class SpriteLibrary;
}
namespace Quillbarrow::Abstracts::Services {
class IAttractorService;
class IGameService;
}  // namespace Quillbarrow::Abstracts::Services
namespace Quillbarrow::Abstracts::DataContainers {
class IPlayerDataContainer;
}
namespace Quillbarrow::Controllers {
class EnemyVisualController;
}
namespace Quillbarrow::ScriptableObjects {
class EnemyDataContainerSO;
}

namespace Quillbarrow::Managers {

// The battle's enemy service: lends views and stats to new enemies, keeps the wave's live count,
// and runs each dead enemy's kill flow (death, coin flights, reward, count). When the count of a
// running wave reaches 0 the game moves to CheckWin a frame later. Its flows end with it, and the
// views they hold go back to their pool.
class EnemyManager final : public Engine::Component,
                           public Engine::IInjectable,
                           public Abstracts::Services::IEnemyService {
public:
    static constexpr int DeathPauseMilliseconds = 100;
    static constexpr int RewardDelayMilliseconds = 1150;

    struct Authored {
        std::vector<std::shared_ptr<const ScriptableObjects::EnemyDataContainerSO>> enemies;
        const Engine::SpriteLibrary* sprites = nullptr;  // names the animation frames
        int startingCount = 0;
    };

    explicit EnemyManager(Authored authored);

    [[nodiscard]] static EnemyManager* Instance() { return _instance.Get(); }

    // The attractor and level services are optional: without them no coin flies and no wave
    // starts on its own.
    void Constructor(Abstracts::Services::IGameService& gameService,
                     Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer,
                     Abstracts::Services::IAttractorService* attractorService,
                     Abstracts::Services::ILevelService* levelService);
    void Inject(Engine::Injector& injector) override;

    void SetMaxEnemyCount(int maxEnemyCount) override;
    [[nodiscard]] Engine::ReactiveProperty<int>& CurrentEnemyCount() override {
        return _currentEnemyCount;
    }

    [[nodiscard]] Controllers::EnemyVisualController* CreateAndGetEnemyVisual(
        Enums::EnemyType enemyType, Enums::ColorName colorName);
    [[nodiscard]] Models::EnemyStats GetCurrentEnemyStats(Enums::EnemyType enemyType,
                                                          Enums::ColorName colorName);
    void HandleOnWaveUpdate(int max);
    // The kill flow of one destroyed enemy. A missing view still counts its death.
    Engine::Task<> DestroyAndSetEnemyVisual(Controllers::EnemyVisualController* enemyVisual,
                                            bool destroyImmediately,
                                            Engine::CancellationToken token);
    // Starts the kill flow without waiting for it; it ends with this manager.
    void StartDestroyAndSetEnemyVisual(Controllers::EnemyVisualController* enemyVisual,
                                       bool destroyImmediately);
    void SetGameStateToWinAsync();

    [[nodiscard]] int FlowsInFlight() const { return static_cast<int>(_inFlight.size()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] const ScriptableObjects::EnemyDataContainerSO* AssetOf(
        Enums::EnemyType enemyType);
    [[nodiscard]] std::shared_ptr<const ScriptableObjects::EnemyDataContainerSO> SharedAssetOf(
        Enums::EnemyType enemyType);
    Engine::Task<> WaitWhilePaused(const Engine::CancellationToken& token);
    Engine::Task<> KillFlow(Engine::Ref<Controllers::EnemyVisualController> view,
                            Engine::CancellationToken token);
    Engine::Task<> CountDeath(Engine::CancellationToken token);
    Engine::Task<> CheckWinNextFrame();
    void ReturnToPool(Controllers::EnemyVisualController& view);
    void Forget(Controllers::EnemyVisualController& view);

    static inline Engine::Ref<EnemyManager> _instance;

    Engine::ReactiveProperty<int> _currentEnemyCount;
    std::vector<std::shared_ptr<const ScriptableObjects::EnemyDataContainerSO>> _enemies;
    const Engine::SpriteLibrary* _sprites = nullptr;
    Engine::DisposableBag _enemyCountDisposableBag;
    Engine::DisposableBag _gameStateDisposableBag;
    Abstracts::Services::IGameService* _gameService = nullptr;
    Abstracts::Services::ILevelService* _levelService = nullptr;
    Abstracts::DataContainers::IPlayerDataContainer* _playerDataContainer = nullptr;
    Abstracts::Services::IAttractorService* _attractorService = nullptr;
    bool _isGamePaused = false;
    // Views held by running kill flows, handed back if the manager goes first.
    std::vector<Engine::Ref<Controllers::EnemyVisualController>> _inFlight;
    Abstracts::Services::ILevelService::IntHandler _waveHandler;
};

}  // namespace Quillbarrow::Managers
