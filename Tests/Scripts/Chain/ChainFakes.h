/*
 * Answers the chain's interfaces from public fields that a test sets beforehand or reads
 * afterwards, so no chain rule is decided here. Cards and nodes are scene components that can
 * point at each other, the card through Node and the node through its reference. The grid and the
 * sound service append what they are asked to do to vectors, which keeps the order of calls
 * checkable. Calls the chain tests have no use for return at once with an empty or fixed value.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Async.h"
#include "Engine/Core/Resources.h"
#include "Engine/Reactive/MulticastDelegate.h"
#include "Scripts/Abstracts/Inputs/IInputReader.h"
#include "Scripts/Abstracts/Services/ICardService.h"
#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"

// Stand-ins for the board, the deck, the input reader and the level events, for the chain's tests.
namespace Quillbarrow::Tests::Chain {

using Abstracts::Controllers::ICardController;
using Abstracts::Controllers::ICardHolderController;

// A card kind costing the given mana.
inline std::shared_ptr<ScriptableObjects::SoldierDataContainerSO> KindCosting(int mana) {
    // Built on the first call and shared by later ones, so the reference given to the loader stays
    // valid for the rest of the test run.
    static Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    // The cost is spliced into a small JSON text, so KindCosting(3) loads a kind whose _mana is 3
    // instead of setting fields by hand.
    return ScriptableObjects::SoldierDataContainerSO::LoadResource(
        R"({"_soldierType":"HumanWarrior","_mana":)" + std::to_string(mana) + "}", "Test.json",
        resources);
}

class FakeCard final : public Engine::Component, public ICardController {
public:
    // Forwards the component's own token, so code that knows the card just as an ICardController
    // follows the same lifetime as the scene object.
    [[nodiscard]] Engine::LifetimeToken Lifetime() const override { return Component::Lifetime(); }
    [[nodiscard]] const ScriptableObjects::SoldierDataContainerSO* SoldierDataContainer()
        const override {
        return Kind;
    }
    [[nodiscard]] bool IsBusy() const override { return Busy; }
    void SetIsBusy(bool isBusy) override { Busy = isBusy; }
    [[nodiscard]] ICardHolderController* CurrentNode() const override { return Node; }
    void UpOrderSprites() override { ++Highlighted; }
    void DownOrderSprites() override { --Highlighted; }
    void MergeCard() override { ++Merged; }

    const ScriptableObjects::SoldierDataContainerSO* Kind = nullptr;
    ICardHolderController* Node = nullptr;
    bool Busy = false;
    // Raises minus lowers. A card raised twice reads 2 and one lowered too often goes negative,
    // which a plain flag would hide.
    int Highlighted = 0;
    // A running total without a reset, so a second refresh is expected as 2.
    int Merged = 0;
};

class FakeNode final : public Engine::Component, public ICardHolderController {
public:
    // Derived from the reference instead of a separate flag, so it cannot disagree with
    // CurrentCard.
    [[nodiscard]] bool IsEmpty() const override { return !_card.Get(); }
    [[nodiscard]] Engine::Transform& Transform() override { return GetTransform(); }
    [[nodiscard]] ICardController* CurrentCard() const override { return _card.Get(); }
    void SetCurrentCard(ICardController* card) override { _card = card; }

private:
    Engine::Ref<ICardController> _card;
};

// Pops nothing by itself: a chain's pop ends when the test lets it.
class FakeGrid final : public Abstracts::Services::IGridService {
public:
    [[nodiscard]] const Models::NodeGrid& RuntimeNodes() const override { return Grid; }
    Engine::Task<> PopTheCardsSpeedAsync(CardList) override { co_return; }
    Engine::Task<> PopTheCardsEnumAsync(CardList cards) override {
        // The list is stored before the wait, so a test can inspect a pop that has not ended yet.
        Popped.push_back(cards);
        const std::size_t index = Popped.size();
        // The index is the pop's place in Popped counted from 1. With two pops waiting, Finished =
        // 1 ends the first and leaves the second until Finished reaches 2.
        co_await Engine::WaitUntil([this, index] { return Finished >= index; });
    }
    Engine::Task<> BuyingNodeProcess() override {
        ++Bought;
        // The purchase is counted a frame before the index drops. Starting from 1, two purchases
        // take NodeIndex to 0 and then to -1, where CanBuyNode turns false.
        co_await Engine::NextFrame();
        --NodeIndex;
    }
    [[nodiscard]] bool CanBuyNode() const override { return NodeIndex >= 0; }
    [[nodiscard]] int NodeBuyingIndex() const override { return NodeIndex; }

    Models::NodeGrid Grid;
    std::vector<CardList> Popped;
    std::size_t Finished = 0;  // pops allowed to end, in order
    int Bought = 0;
    int NodeIndex = 1;
};

class FakeSound final : public Abstracts::Services::ISoundService {
public:
    void Play(Enums::SoundName soundName) override { Played.push_back(soundName); }
    [[nodiscard]] int Count(Enums::SoundName name) const {
        int count = 0;
        for (const Enums::SoundName played : Played) {
            count += played == name ? 1 : 0;
        }
        return count;
    }
    std::vector<Enums::SoundName> Played;
};

class FakeCardService final : public Abstracts::Services::ICardService {
public:
    explicit FakeCardService(FakeSound& sound) : _sound(sound) {}
    // Neither callback is run, so a merge requested here has no effect.
    void MergeCardProcess(Controllers::CardController&, Controllers::NodeController&,
                          const std::function<void()>&, const std::function<void()>&) override {}
    Models::CardDataModel GetNewCard() override { return {}; }
    Models::CardDataModel GetHeroCardToSlot() override { return {}; }
    void AddCardToList(Controllers::CardController&) override {}
    void RemoveCardFromList(Controllers::CardController&) override {}
    [[nodiscard]] const std::vector<SoldierData>& HeroCards() const override { return _heroes; }
    [[nodiscard]] Abstracts::Services::ISoundService& SoundService() override { return _sound; }
    [[nodiscard]] ScriptableObjects::SoldierDataContainerSO* SelectedHeroCard() const override {
        return Hero;
    }
    [[nodiscard]] const std::vector<Engine::Ref<ICardController>>& CardsOnGame() const override {
        return Cards;
    }

    // Not owned, and null until a test picks a hero.
    ScriptableObjects::SoldierDataContainerSO* Hero = nullptr;
    std::vector<Engine::Ref<ICardController>> Cards;

private:
    // Not owned: the sound service has to outlive this one, so ChainServices declares it first.
    FakeSound& _sound;
    std::vector<SoldierData> _heroes;
};

class FakeInput final : public Abstracts::Inputs::IInputReader {
public:
    [[nodiscard]] Engine::Float2 TouchPosition() const override { return Position; }
    [[nodiscard]] bool IsTouchDown() const override { return Down; }
    [[nodiscard]] bool IsTouchUp() const override { return Up; }

    // These values stay until changed. The fixture's Touch clears both edges after one frame;
    // otherwise one press would be reported again on the next frame.
    Engine::Float2 Position{};
    bool Down = false;
    bool Up = false;
};

class FakeLevelService final : public Abstracts::Services::ILevelService {
public:
    void AddOnWaveUpdated(WaveUpdatedHandler) override {}
    void RemoveOnWaveUpdated(const WaveUpdatedHandler&) override {}
    // Of the level events, just this one keeps its handlers. The others accept a subscription and
    // drop it.
    void AddOnCurrentWaveValue(CurrentWaveValueHandler handler) override {
        WaveValue.Add(std::move(handler));
    }
    void RemoveOnCurrentWaveValue(const CurrentWaveValueHandler& handler) override {
        WaveValue.Remove(handler);
    }
    void AddOnWaveMaxEnemyCountUpdated(IntHandler) override {}
    void RemoveOnWaveMaxEnemyCountUpdated(const IntHandler&) override {}
    [[nodiscard]] int EndlessChapterCount() const override { return 0; }
    [[nodiscard]] int LevelCount() const override { return 0; }
    [[nodiscard]] int MaxLevelCount() const override { return 1; }
    [[nodiscard]] ScriptableObjects::LevelDataContainerSO* CurrentLevel() const override {
        return nullptr;
    }
    [[nodiscard]] ScriptableObjects::ChapterDataContainerSO* CurrentChapter() const override {
        return nullptr;
    }
    void AddOnNewChapterUnlocked(IntHandler) override {}
    void RemoveOnNewChapterUnlocked(const IntHandler&) override {}

    // Public so that a test can raise the event by calling it with a state and a wave number.
    Engine::MulticastDelegate<Enums::GameState, int> WaveValue;
};

}  // namespace Quillbarrow::Tests::Chain
