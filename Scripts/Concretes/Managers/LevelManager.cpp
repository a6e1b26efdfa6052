/*
 * Loads the playable chapters and the saved place in them, then runs the battle's waves from game
 * state changes. Awake resolves the current chapter and level once, and everything later reads
 * those two pointers. While enabled, the component turns each Start into a wave for the enemy
 * spawner and each CheckWin into either the shop (Stop) or Win. The running flag and the wave
 * index decide which branch is taken, so they are updated before the new state is published. A win
 * moves the chapter and level counters on and saves them.
 */
#include "Scripts/Concretes/Managers/LevelManager.h"

#include <algorithm>

#include "Engine/Async/Async.h"
#include "Engine/Core/Log.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Models/ChapterLevelDataModel.h"
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnerSetDataSystem.h"

namespace Quillbarrow::Managers {

namespace {

constexpr int MenuBuildIndex = 0;

}  // namespace

using Enums::GameState;
using Helpers::ConstHelper;
using Helpers::Events::EnemyCountUpdateEvent;
using Helpers::Events::EventBus;

LevelManager::Fields LevelManager::ReadFields(const std::string& text, const std::string& file) {
    const auto content = Helpers::ContentReader::Parse(text, file);
    Fields fields;
    fields.DefaultChapterCount = content.Int("_defaultChapterCount", 0);
    fields.WaveCount = content.Int("_waveCount", 0);
    fields.AllChapters = content.Strings("_allChapters");
    return fields;
}

// The numbers are taken over unchecked. LoadChapters and LoadProgress bring them into range in
// Awake, once the usable chapters are known.
LevelManager::LevelManager(Fields fields)
    : _defaultChapterCount(fields.DefaultChapterCount),
      _waveCount(fields.WaveCount),
      _allChapterPaths(std::move(fields.AllChapters)) {}

// Only addresses are kept, so the services must outlive this component. All six are set together,
// which is why Awake and OnEnable test _gameService alone.
void LevelManager::Constructor1(Abstracts::Services::IGameService& gameService,
                                Abstracts::Services::ISaveLoadService& saveLoadService,
                                Abstracts::Services::ISoundService& soundService,
                                Abstracts::Services::IVossaSceneService& vossaSceneService,
                                Engine::Resources& resources, Engine::Ecs::World& world) {
    _gameService = &gameService;
    _saveLoadService = &saveLoadService;
    _soundService = &soundService;
    _vossaSceneService = &vossaSceneService;
    _resources = &resources;
    _world = &world;
}

int LevelManager::MaxLevelCount() const {
    return _currentChapter ? _currentChapter->LevelLength() : 0;
}

void LevelManager::Awake() {
    if (!_gameService) {
        Engine::Log::Error("LevelManager on \"" + Owner().Name() +
                           "\" was not given its services; its scene needs a scene context.");
        return;
    }
    // Chapters come first, because LoadProgress checks the saved indices against the loaded list.
    // With no chapters the level pointer stays null, and Start and the Start state test for that.
    LoadChapters();
    LoadProgress();
    if (_chapterCount < ChapterLength()) {
        _currentChapter = _allChapters[static_cast<std::size_t>(_chapterCount)].get();
        _currentLevel = _currentChapter->GetLevelByIndex(_levelCount);
    }
    // May be null in a world without this system; StartProcess checks it before handing over a
    // wave.
    _enemySpawnerSetDataSystem =
        _world->GetExistingSystem<Systems::Enemies::EnemySpawnerSetDataSystem>();
}

// Skipped chapters leave no gap: if the second of three paths has no level, the third becomes
// chapter 1. Saved chapter indices refer to this filtered list, not to the authored paths.
void LevelManager::LoadChapters() {
    for (const std::string& path : _allChapterPaths) {
        auto chapter = _resources->Load<ScriptableObjects::ChapterDataContainerSO>(path);
        if (chapter && chapter->LevelLength() > 0) {
            _allChapters.push_back(std::move(chapter));
        } else {
            Engine::Log::Warning("LevelManager: chapter \"" + path +
                                 "\" has no playable level; left out.");
        }
    }
    if (_allChapters.empty()) {
        Engine::Log::Error("LevelManager: no playable chapter; the battle cannot start.");
    } else if (ChapterLength() <= EndlessChapterIndex) {
        Engine::Log::Warning("LevelManager: endless play needs at least " +
                             std::to_string(EndlessChapterIndex + 1) +
                             " chapters; it goes on from "
                             "the last one.");
    }
    if (_waveCount != 0) {
        Engine::Log::Warning("LevelManager: the first wave must be 0, not " +
                             std::to_string(_waveCount) + "; using 0.");
        _waveCount = 0;
    }
}

void LevelManager::LoadProgress() {
    // The inner max keeps the upper bound at 0 when no chapter loaded; std::clamp requires that
    // its upper bound is not below its lower one.
    const int fallback = std::clamp(_defaultChapterCount, 0, std::max(ChapterLength() - 1, 0));
    Models::ChapterLevelDataModel stored{fallback, fallback, fallback};
    if (_saveLoadService->HasKeyAvailable(ConstHelper::ChapterLevelKey)) {
        stored = _saveLoadService->LoadDataProcess<Models::ChapterLevelDataModel>(
            ConstHelper::ChapterLevelKey, stored);
    }
    _chapterCount = stored.ChapterCount;
    _endlessChapterCount = stored.EndlessChapterCount;
    _levelCount = stored.LevelCount;
    if (_allChapters.empty()) {
        return;
    }
    const std::string where =
        "Saved progress under \"" + std::string(ConstHelper::ChapterLevelKey) + "\": ";
    if (_chapterCount < 0 || _chapterCount >= ChapterLength()) {
        // Goes to the nearest existing chapter: a saved 7 with three chapters becomes 2. The level
        // restarts at 0 because the saved one belonged to a different chapter.
        const int chapter = std::clamp(_chapterCount, 0, ChapterLength() - 1);
        Engine::Log::Warning(where + "ChapterCount " + std::to_string(_chapterCount) +
                             " is not a chapter of this game; using " + std::to_string(chapter) +
                             ", level 0.");
        _chapterCount = chapter;
        _levelCount = 0;
    }
    // Read only after the chapter was corrected, since the valid level range depends on that
    // chapter.
    const int levels = _allChapters[static_cast<std::size_t>(_chapterCount)]->LevelLength();
    if (_levelCount < 0 || _levelCount >= levels) {
        Engine::Log::Warning(where + "LevelCount " + std::to_string(_levelCount) +
                             " is not a level of chapter " + std::to_string(_chapterCount) +
                             "; using 0.");
        _levelCount = 0;
    }
    // There is no upper limit here: this counts completed chapters and keeps growing after play
    // has looped back.
    if (_endlessChapterCount < 0) {
        Engine::Log::Warning(where + "EndlessChapterCount " + std::to_string(_endlessChapterCount) +
                             " is negative; using 0.");
        _endlessChapterCount = 0;
    }
}

void LevelManager::OnEnable() {
    if (!_gameService) {
        return;
    }
    _enemyCountUpdateBinding.Add<&LevelManager::HandleEnemyCountUpdateEvent>(*this);
    EventBus<EnemyCountUpdateEvent>::Register(_enemyCountUpdateBinding);
    // The lambda captures this, so the subscription has to end in OnDisable, where the bag is
    // disposed.
    _stateDisposableBag.Add(
        _gameService->GameState().Subscribe([this](GameState state) { HandleGameState(state); }));
}

void LevelManager::OnDisable() {
    _enemyCountUpdateBinding.Remove<&LevelManager::HandleEnemyCountUpdateEvent>(*this);
    EventBus<EnemyCountUpdateEvent>::Deregister(_enemyCountUpdateBinding);
    _stateDisposableBag.Dispose();
}

void LevelManager::Start() {
    // This also covers missing services, because Awake then returns before a level is set.
    if (!_currentLevel) {
        return;
    }
    _onWaveUpdated(_waveCount, _currentLevel->WaveCount());
    _gameService->SetDefaultInGameValue(_currentLevel->DefaultInGameCoin());
}

// Only remembers the number. It does not end a wave; it keeps HandleGameState from starting a new
// one while enemies are left.
void LevelManager::HandleEnemyCountUpdateEvent(EnemyCountUpdateEvent event) {
    _currentEnemyCount = event.EnemyCount;
}

void LevelManager::HandleGameState(GameState state) {
    switch (state) {
        case GameState::Menu:
            if (_vossaSceneService->SceneIndex() != MenuBuildIndex) {
                return;
            }
            HandleMenu();
            break;
        case GameState::CheckWin:
            CheckWinProcess();
            break;
        case GameState::Start:
            // A Start while a wave runs is a return from the pause panel, not a new wave.
            if (!_isWaveRunning && _currentEnemyCount <= 0 && _currentLevel) {
                StartProcess(state);
                _soundService->Play(Enums::SoundName::WaveStart);
            }
            break;
        default:
            break;
    }
    _gameState = state;
}

// The stored key marks the current chapter as already announced. At chapter 1, level 0 the first
// menu visit raises the notice and writes the key, and later visits find it and stay quiet. Once a
// menu visit sees level 1, the key is deleted, so reaching chapter 2 is announced again. Listeners
// get the count of completed chapters, which differs from the chapter index once play has looped.
void LevelManager::HandleMenu() {
    const bool hasKey = _saveLoadService->HasKeyAvailable(ConstHelper::NewChapterKey);
    if (_chapterCount != 0 && _levelCount == 0) {
        if (!hasKey) {
            _onNewChapterUnlocked(_endlessChapterCount);
            _saveLoadService->SaveTextProcess(ConstHelper::NewChapterKey, "true");
        }
    } else if (hasKey) {
        _saveLoadService->DeleteData(ConstHelper::NewChapterKey);
    }
}

// Needs a current level, which the caller has checked. The spawner has its data before any
// listener hears of the wave.
void LevelManager::StartProcess(GameState gameState) {
    const Models::Wave wave = _currentLevel->GetWaveByIndex(_waveCount);
    if (_enemySpawnerSetDataSystem) {
        _enemySpawnerSetDataSystem->SetData(wave);
    } else {
        Engine::Log::Warning("LevelManager: the battle world has no enemy spawner; wave " +
                             std::to_string(_waveCount) + " spawns nothing.");
    }
    _isWaveRunning = true;
    _onWaveUpdated(_waveCount, _currentLevel->WaveCount());
    _onCurrentWaveValue(gameState, _waveCount);
    _onWaveMaxEnemyCountUpdated(wave.MaxCount);
    // A wave without enemies gets no kill to finish it, so it is ended by a task on the next
    // frame.
    if (wave.MaxCount <= 0) {
        Engine::Forget(ClearEmptyWaveAsync(_waveCount), "ClearEmptyWaveAsync");
    }
}

Engine::Task<> LevelManager::ClearEmptyWaveAsync(int waveIndex) {
    // Nothing will die to end it. Not inside the Start notification: the listeners still to be
    // told of Start would undo the shop's opening.
    co_await Engine::NextFrame();
    // The wave may have ended during the awaited frame, or another may have begun; the index
    // passed in tells them apart.
    if (_isWaveRunning && _waveCount == waveIndex) {
        _gameService->GameState().SetValue(GameState::CheckWin);
    }
}

void LevelManager::CheckWinProcess() {
    if (!_isWaveRunning) {
        // The battle's first CheckWin, or one with no wave under way: the shop opens.
        _gameService->GameState().SetValue(GameState::Stop);
        return;
    }
    // Cleared before any state is set, so a further CheckWin takes the branch above and cannot
    // count this wave twice. With three waves, the index goes to 1 and 2 with a shop after each,
    // and 3 means the win.
    _isWaveRunning = false;
    _waveCount += 1;
    if (_waveCount >= _currentLevel->WaveCount()) {
        _gameService->GameState().SetValue(GameState::Win);
        WinLevelProcess();
        return;
    }
    _soundService->Play(Enums::SoundName::WaveEnd);
    _gameService->GameState().SetValue(GameState::Stop);
    // Told after the state change, with the state as it stands once SetValue returns and the index
    // of the wave to come.
    _onCurrentWaveValue(_gameService->GameState().Value(), _waveCount);
}

// Moves only the counters; _currentLevel and _currentChapter still point to the level just won,
// since Awake alone sets them. Winning the last of five levels in chapter 0 turns level 4 into 5,
// which wraps to level 0 of chapter 1 and adds one completed chapter.
void LevelManager::WinLevelProcess() {
    _levelCount += 1;
    if (_levelCount >= MaxLevelCount()) {
        _endlessChapterCount += 1;
        _levelCount = 0;
        _chapterCount += 1;
        if (_chapterCount >= ChapterLength()) {
            // After the last of five chapters play returns to index 2. With only two chapters the
            // smaller bound wins and chapter 1 repeats.
            _chapterCount = std::min(EndlessChapterIndex, ChapterLength() - 1);
        }
    }
    _saveLoadService->SaveDataProcess(
        ConstHelper::ChapterLevelKey,
        Models::ChapterLevelDataModel{_chapterCount, _endlessChapterCount, _levelCount});
}

}  // namespace Quillbarrow::Managers
