#pragma once

#include "Engine/Reactive/Delegate.h"
#include "Scripts/Concretes/Enums/GameState.h"

namespace Quillbarrow::ScriptableObjects {
class ChapterDataContainerSO;
class LevelDataContainerSO;
}  // namespace Quillbarrow::ScriptableObjects

namespace Quillbarrow::Abstracts::Services {

// Where the player stands (chapter, level, chapters completed) and the wave events of a battle.
class ILevelService {
public:
    using WaveUpdatedHandler = Engine::Delegate<void(int currentWave, int waveCount)>;
    using CurrentWaveValueHandler = Engine::Delegate<void(Enums::GameState, int waveIndex)>;
    using IntHandler = Engine::Delegate<void(int)>;

    virtual ~ILevelService() = default;

    virtual void AddOnWaveUpdated(WaveUpdatedHandler handler) = 0;
    virtual void RemoveOnWaveUpdated(const WaveUpdatedHandler& handler) = 0;
    virtual void AddOnCurrentWaveValue(CurrentWaveValueHandler handler) = 0;
    virtual void RemoveOnCurrentWaveValue(const CurrentWaveValueHandler& handler) = 0;
    virtual void AddOnWaveMaxEnemyCountUpdated(IntHandler handler) = 0;
    virtual void RemoveOnWaveMaxEnemyCountUpdated(const IntHandler& handler) = 0;
    [[nodiscard]] virtual int EndlessChapterCount() const = 0;
    [[nodiscard]] virtual int LevelCount() const = 0;
    // The number of levels of the current chapter.
    [[nodiscard]] virtual int MaxLevelCount() const = 0;
    // Null until the level service has chosen them.
    [[nodiscard]] virtual ScriptableObjects::LevelDataContainerSO* CurrentLevel() const = 0;
    [[nodiscard]] virtual ScriptableObjects::ChapterDataContainerSO* CurrentChapter() const = 0;
    virtual void AddOnNewChapterUnlocked(IntHandler handler) = 0;
    virtual void RemoveOnNewChapterUnlocked(const IntHandler& handler) = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
