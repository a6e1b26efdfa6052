#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Resources.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Ecs/World.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Reactive/MulticastDelegate.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Abstracts/Services/IVossaSceneService.h"
#include "Scripts/Concretes/Helpers/Events/EnemyCountUpdateEvent.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/ScriptableObjects/ChapterDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/LevelDataContainerSO.h"

namespace Quillbarrow::Systems::Enemies {
class EnemySpawnerSetDataSystem;
}

namespace Quillbarrow::Managers {

// Where the player stands (chapter, level, chapters completed) and, in a battle, the level's
// waves: the shop before the first wave, each wave handed to the spawner on Start, the next wave
// or the win on CheckWin, and the progress saved after a win. In the menu it raises the
// new-chapter notice once per chapter reached.
//
// Whether a wave is running is kept apart from the last game state, so a pause (or any state in
// between) at a wave's end neither replays nor skips a wave. Progress read from storage that the
// content no longer has is reported and moved to a valid place.
class LevelManager final : public Engine::Component,
                           public Engine::IInjectable,
                           public Abstracts::Services::ILevelService {
public:
    // After the last chapter play goes on from this one.
    static constexpr int EndlessChapterIndex = 2;

    struct Fields {
        int DefaultChapterCount = 0;
        int WaveCount = 0;                     // the battle's first wave
        std::vector<std::string> AllChapters;  // content paths, in play order
    };

    // The authored fields from a content file's text, reported with file and field.
    [[nodiscard]] static Fields ReadFields(const std::string& text, const std::string& file);

    LevelManager() = default;
    explicit LevelManager(Fields fields);

    void Constructor1(Abstracts::Services::IGameService& gameService,
                      Abstracts::Services::ISaveLoadService& saveLoadService,
                      Abstracts::Services::ISoundService& soundService,
                      Abstracts::Services::IVossaSceneService& vossaSceneService,
                      Engine::Resources& resources, Engine::Ecs::World& world);
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &LevelManager::Constructor1);
    }

    void AddOnWaveUpdated(WaveUpdatedHandler handler) override { _onWaveUpdated.Add(handler); }
    void RemoveOnWaveUpdated(const WaveUpdatedHandler& handler) override {
        _onWaveUpdated.Remove(handler);
    }
    void AddOnCurrentWaveValue(CurrentWaveValueHandler handler) override {
        _onCurrentWaveValue.Add(handler);
    }
    void RemoveOnCurrentWaveValue(const CurrentWaveValueHandler& handler) override {
        _onCurrentWaveValue.Remove(handler);
    }
    void AddOnWaveMaxEnemyCountUpdated(IntHandler handler) override {
        _onWaveMaxEnemyCountUpdated.Add(handler);
    }
    void RemoveOnWaveMaxEnemyCountUpdated(const IntHandler& handler) override {
        _onWaveMaxEnemyCountUpdated.Remove(handler);
    }
    [[nodiscard]] int EndlessChapterCount() const override { return _endlessChapterCount; }
    [[nodiscard]] int LevelCount() const override { return _levelCount; }
    [[nodiscard]] int MaxLevelCount() const override;
    [[nodiscard]] ScriptableObjects::LevelDataContainerSO* CurrentLevel() const override {
        return _currentLevel;
    }
    [[nodiscard]] ScriptableObjects::ChapterDataContainerSO* CurrentChapter() const override {
        return _currentChapter;
    }
    void AddOnNewChapterUnlocked(IntHandler handler) override {
        _onNewChapterUnlocked.Add(handler);
    }
    void RemoveOnNewChapterUnlocked(const IntHandler& handler) override {
        _onNewChapterUnlocked.Remove(handler);
    }

    // The index of the wave to start next.
    [[nodiscard]] int WaveIndex() const { return _waveCount; }
    [[nodiscard]] int ChapterCount() const { return _chapterCount; }
    void HandleEnemyCountUpdateEvent(Helpers::Events::EnemyCountUpdateEvent event);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void LoadChapters();
    void LoadProgress();
    void HandleGameState(Enums::GameState state);
    void HandleMenu();
    void StartProcess(Enums::GameState gameState);
    void CheckWinProcess();
    void WinLevelProcess();
    // Bound to this component.
    Engine::Task<> ClearEmptyWaveAsync(int waveIndex);
    [[nodiscard]] int ChapterLength() const { return static_cast<int>(_allChapters.size()); }

    int _levelCount = 0;
    int _chapterCount = 0;
    int _defaultChapterCount = 0;
    int _endlessChapterCount = 0;
    int _waveCount = 0;
    ScriptableObjects::LevelDataContainerSO* _currentLevel = nullptr;
    ScriptableObjects::ChapterDataContainerSO* _currentChapter = nullptr;
    std::vector<std::string> _allChapterPaths;
    std::vector<std::shared_ptr<ScriptableObjects::ChapterDataContainerSO>> _allChapters;
    Abstracts::Services::IGameService* _gameService = nullptr;
    Abstracts::Services::ISaveLoadService* _saveLoadService = nullptr;
    Abstracts::Services::ISoundService* _soundService = nullptr;
    Abstracts::Services::IVossaSceneService* _vossaSceneService = nullptr;
    Engine::Resources* _resources = nullptr;
    Engine::Ecs::World* _world = nullptr;
    Engine::DisposableBag _stateDisposableBag;
    Systems::Enemies::EnemySpawnerSetDataSystem* _enemySpawnerSetDataSystem = nullptr;
    Enums::GameState _gameState = Enums::GameState::None;
    bool _isWaveRunning = false;  // a wave was handed to the spawner and is not cleared yet
    int _currentEnemyCount = 0;
    Helpers::Events::EventBinding<Helpers::Events::EnemyCountUpdateEvent> _enemyCountUpdateBinding;
    Engine::MulticastDelegate<int, int> _onWaveUpdated;
    Engine::MulticastDelegate<Enums::GameState, int> _onCurrentWaveValue;
    Engine::MulticastDelegate<int> _onWaveMaxEnemyCountUpdated;
    Engine::MulticastDelegate<int> _onNewChapterUnlocked;
};

}  // namespace Quillbarrow::Managers
