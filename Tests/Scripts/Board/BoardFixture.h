/*
 * Declares the fixture for board tests together with its fakes and its scripted random source. A
 * test fills in BoardOptions, passes them to Build, steps frames, and then reads results from the
 * members: attack-free facts such as sounds, flights and coins are kept by the fakes. The game
 * state is set through Game, and the random rolls through Random, so that a test decides both.
 * Grid and Cards are the real managers and give access to the cells and cards.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"
#include "Scripts/Abstracts/Services/IAttractorService.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Concretes/Controllers/BombCardController.h"
#include "Scripts/Concretes/Controllers/BonusCardController.h"
#include "Scripts/Concretes/Controllers/CoinCardController.h"
#include "Scripts/Concretes/Controllers/DamageableCardController.h"
#include "Scripts/Concretes/Controllers/HealthCardController.h"
#include "Scripts/Concretes/Managers/CardManager.h"
#include "Scripts/Concretes/Managers/ColorManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/ScriptableObjects/LevelDataContainerSO.h"
#include "Tests/Scripts/TestSupport/SavedStoreFixture.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests::Board {

using Controllers::CardController;
using Controllers::NodeController;
using Enums::GameState;
using Enums::SoldierType;
using Managers::CardManager;
using Managers::GridManager;
using ScriptableObjects::SoldierDataContainerSO;

// Reports one level and one chapterless game, and drops the handlers it is given, so no wave or
// chapter news comes from here. CurrentLevel returns the plain pointer stored in Level, which is
// not owned; null means there is no level.
class FakeLevelService final : public Engine::Component, public Abstracts::Services::ILevelService {
public:
    void AddOnWaveUpdated(WaveUpdatedHandler) override {}
    void RemoveOnWaveUpdated(const WaveUpdatedHandler&) override {}
    void AddOnCurrentWaveValue(CurrentWaveValueHandler) override {}
    void RemoveOnCurrentWaveValue(const CurrentWaveValueHandler&) override {}
    void AddOnWaveMaxEnemyCountUpdated(IntHandler) override {}
    void RemoveOnWaveMaxEnemyCountUpdated(const IntHandler&) override {}
    [[nodiscard]] int EndlessChapterCount() const override { return 0; }
    [[nodiscard]] int LevelCount() const override { return 1; }
    [[nodiscard]] int MaxLevelCount() const override { return 1; }
    [[nodiscard]] ScriptableObjects::LevelDataContainerSO* CurrentLevel() const override {
        return Level;
    }
    [[nodiscard]] ScriptableObjects::ChapterDataContainerSO* CurrentChapter() const override {
        return nullptr;
    }
    void AddOnNewChapterUnlocked(IntHandler) override {}
    void RemoveOnNewChapterUnlocked(const IntHandler&) override {}

    ScriptableObjects::LevelDataContainerSO* Level = nullptr;
};

// Tests change the state straight through State, for example to Stop to act out the end of a wave.
// The default in-game value is ignored.
class FakeGameService final : public Engine::Component, public Abstracts::Services::IGameService {
public:
    [[nodiscard]] Engine::ReactiveProperty<Enums::GameState>& GameState() override { return State; }
    void SetDefaultInGameValue(int) override {}
    Engine::ReactiveProperty<Enums::GameState> State{Enums::GameState::Start};
};

// Keeps the sound names in the order in which they were asked for.
class RecordingSound final : public Engine::Component, public Abstracts::Services::ISoundService {
public:
    void Play(Enums::SoundName soundName) override { Played.push_back(soundName); }
    std::vector<Enums::SoundName> Played;
};

// Notes where each flight starts, so the size of Starts is the number of flights asked for.
class RecordingAttractor final : public Engine::Component,
                                 public Abstracts::Services::IAttractorService {
public:
    void GetAttractor(Engine::Float3 startPosition) override { Starts.push_back(startPosition); }
    // Looks for the sound component on its own object, so both have to be added to the same one,
    // as Build does.
    [[nodiscard]] Abstracts::Services::ISoundService& SoundService() override {
        return *GetComponent<RecordingSound>();
    }
    std::vector<Engine::Float3> Starts;
};

// Only the in-game coins are live here. MenuCoin and Gem hand out the same property, Other, and
// the calls to increase them do nothing. The Decrease methods refuse with false and leave the
// amounts as they are.
class FakeWallet final : public Abstracts::DataContainers::IPlayerDataContainer {
public:
    [[nodiscard]] Engine::ReactiveProperty<int>& InGameCoin() override { return Coins; }
    [[nodiscard]] Engine::ReactiveProperty<int>& MenuCoin() override { return Other; }
    [[nodiscard]] Engine::ReactiveProperty<int>& Gem() override { return Other; }
    [[nodiscard]] float MaxHealth() const override { return 100.0f; }
    void IncreaseInGameCoin(int value) override { Coins.SetValue(Coins.Value() + value); }
    void IncreaseInMenuCoin(int) override {}
    void IncreaseGem(int) override {}
    bool DecreaseInGameCoin(int) override { return false; }
    bool DecreaseInMenuCoin(int) override { return false; }
    bool DecreaseGem(int) override { return false; }
    void SetInGameCoin(int value) override { Coins.SetValue(value); }
    void Init(Abstracts::Services::ISaveLoadService&) override {}
    Engine::ReactiveProperty<int> Coins{0};
    Engine::ReactiveProperty<int> Other{0};
};

// Draws 0..1 values from a script (then repeats the last), integers from the low end.
class ScriptedRandom final : public Engine::IRandomSource {
public:
    // The upper bound is ignored, so a uniform pick from a deck takes index 0.
    [[nodiscard]] int Range(int minInclusive, int) override { return minInclusive; }
    // With Values {0.2, 0.7} the calls give 0.2, 0.7, 0.7 and so on; with no values they give 0.5.
    [[nodiscard]] float Value() override {
        if (Values.empty()) {
            return 0.5f;
        }
        const float value = Values[std::min(_next, Values.size() - 1)];
        // The count goes on past the end and is not reset when Values is replaced. A new script of
        // one value still works at once, because the index is capped at 0, but a longer one is
        // entered wherever the count stands.
        ++_next;
        return value;
    }
    std::vector<float> Values;

private:
    std::size_t _next = 0;
};

// A card kind as content would author it: one model for each of the five colours.
std::shared_ptr<SoldierDataContainerSO> MakeKind(SoldierType type, std::string cardTemplate,
                                                 float percent, float damage, int level = 1,
                                                 float critChance = 0.0f, float critDamage = 1.0f,
                                                 float damageBoots = 0.0f);

// The defaults give a 3x3 board with a level but an empty deck, so a test that wants cards has to
// set at least the deck.
struct BoardOptions {
    Engine::Int2 size{3, 3};
    std::vector<std::shared_ptr<SoldierDataContainerSO>> deck;
    std::shared_ptr<SoldierDataContainerSO> hero;
    std::vector<std::shared_ptr<SoldierDataContainerSO>> heroCards;
    // Replaces the cell data only; size still decides loopLength and the default numbers of nodes
    // and spawn points.
    std::vector<Models::NodeDataModel> layout;  // empty: every cell open at its place
    bool giveLevel = true;
    int spawnPoints = -1;  // -1: one per column
    int nodes = -1;        // -1: columns x rows
    // Distance between neighbouring cells. It places the spawn points too, but does not change a
    // layout given by the test.
    float pitch = 1.0f;
    std::function<void(Engine::Scene&)> more;  // further objects of the scene
};

// A battle scene of the board alone, with fakes for the services the board does not own.
class BoardFixture : public SavedStoreFixture {
protected:
    BoardFixture();
    ~BoardFixture() override;

    // Grid, Cards and the fakes' pointers are null until this has run, and the methods below use
    // them.
    void Build(BoardOptions options);
    // Frames until the board is full, at most `limit`; returns the frames used.
    int FillBoard(int limit = 600);

    [[nodiscard]] NodeController* Cell(int x, int y) const;
    [[nodiscard]] CardController* CardAt(int x, int y) const;
    [[nodiscard]] int CardCount() const;
    [[nodiscard]] int BusyCount() const;
    [[nodiscard]] bool BoardFull() const;
    // A chain as the chain input hands it over.
    [[nodiscard]] static Abstracts::Services::IGridService::CardList ListOf(
        const std::vector<CardController*>& cards) {
        return {cards.begin(), cards.end()};
    }
    // Puts a card of the kind into a cell, as the board's fall would.
    CardController& Place(int x, int y, const std::shared_ptr<SoldierDataContainerSO>& kind);

    // These point to components that belong to the scene; the fixture does not own them.
    GridManager* Grid = nullptr;
    CardManager* Cards = nullptr;
    FakeLevelService* Level = nullptr;
    FakeGameService* Game = nullptr;
    RecordingSound* Sound = nullptr;
    RecordingAttractor* Attractor = nullptr;
    FakeWallet Wallet;
    ScriptedRandom Random;
    // Keeps the level alive, since FakeLevelService holds just a plain pointer to it.
    std::shared_ptr<ScriptableObjects::LevelDataContainerSO> LevelData;
    // The level's board layout is read from this content folder.
    TempDirectory ContentFolder;
    std::unique_ptr<Engine::Resources> Content;
    Engine::Scene* BoardScene = nullptr;

private:
    // Must stay declared after Random. Members are destroyed in reverse order, so the scope ends
    // while the source it refers to still exists.
    Engine::ScopedRandomSource _random{Random};
    BoardOptions _options;
};

}  // namespace Quillbarrow::Tests::Board
