/*
 * Measures the chain's input path with real controllers, input and physics, and small fakes for
 * the services around them. The scene builder makes a camera, a full board and a player, and
 * records each node in the fake grid. A touch then starts a chain on one cell, and the step
 * function moves it onto a diagonal neighbour and back. One such round trip is checked before the
 * loop, because the timing means nothing unless the chain really grows and shrinks.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/ScriptedPointerEvents.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenManager.h"
#include "Scripts/Abstracts/Services/IColorService.h"
#include "Scripts/Concretes/Controllers/DamageableCardController.h"
#include "Scripts/Concretes/Controllers/NodeController.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Inputs/InputReader.h"

namespace Quillbarrow::Bench {

namespace {

using Abstracts::Controllers::ICardController;

constexpr int Columns = 7;
constexpr int Rows = 7;
// The cells' colliders and the player's LayerMask both use this value; if they differed, the
// player's point query would not match the cells.
constexpr int CellLayer = 8;

// The board is real, the behaviour is not: RuntimeNodes returns the nodes the scene builder filled
// in, while the flows finish at once without popping or buying anything.
struct Grid final : Abstracts::Services::IGridService {
    Models::NodeGrid nodes{Columns, Rows};
    const Models::NodeGrid& RuntimeNodes() const override { return nodes; }
    Engine::Task<> PopTheCardsSpeedAsync(CardList) override { co_return; }
    Engine::Task<> PopTheCardsEnumAsync(CardList) override { co_return; }
    Engine::Task<> BuyingNodeProcess() override { co_return; }
    bool CanBuyNode() const override { return false; }
    int NodeBuyingIndex() const override { return -1; }
};

struct Silence final : Abstracts::Services::ISoundService {
    void Play(Enums::SoundName) override {}
};

struct Colors final : Abstracts::Services::IColorService {
    Models::ColorModel GetColorModelByColorName(Enums::ColorName) const override { return {}; }
    Engine::Color GetColorByColorName(Enums::ColorName) const override {
        return Engine::Color::White();
    }
};

// Both lists stay empty and the card operations do nothing, so the board keeps the cards the scene
// builder gave it.
struct Cards final : Abstracts::Services::ICardService {
    Silence sound;
    std::vector<Engine::Ref<ICardController>> cards;
    void MergeCardProcess(Controllers::CardController&, Controllers::NodeController&,
                          const std::function<void()>&, const std::function<void()>&) override {}
    Models::CardDataModel GetNewCard() override { return {}; }
    Models::CardDataModel GetHeroCardToSlot() override { return {}; }
    void AddCardToList(Controllers::CardController&) override {}
    void RemoveCardFromList(Controllers::CardController&) override {}
    Abstracts::Services::ISoundService& SoundService() override { return sound; }
    const std::vector<SoldierData>& HeroCards() const override { return heroes; }
    ScriptableObjects::SoldierDataContainerSO* SelectedHeroCard() const override { return nullptr; }
    const std::vector<Engine::Ref<ICardController>>& CardsOnGame() const override { return cards; }
    std::vector<SoldierData> heroes;
};

// Handlers are dropped rather than stored, so no wave or chapter event can reach the player during
// the timing. There is no current level or chapter either; both come back null.
struct Levels final : Abstracts::Services::ILevelService {
    void AddOnWaveUpdated(WaveUpdatedHandler) override {}
    void RemoveOnWaveUpdated(const WaveUpdatedHandler&) override {}
    void AddOnCurrentWaveValue(CurrentWaveValueHandler) override {}
    void RemoveOnCurrentWaveValue(const CurrentWaveValueHandler&) override {}
    void AddOnWaveMaxEnemyCountUpdated(IntHandler) override {}
    void RemoveOnWaveMaxEnemyCountUpdated(const IntHandler&) override {}
    int EndlessChapterCount() const override { return 0; }
    int LevelCount() const override { return 0; }
    int MaxLevelCount() const override { return 1; }
    ScriptableObjects::LevelDataContainerSO* CurrentLevel() const override { return nullptr; }
    ScriptableObjects::ChapterDataContainerSO* CurrentChapter() const override { return nullptr; }
    void AddOnNewChapterUnlocked(IntHandler) override {}
    void RemoveOnNewChapterUnlocked(const IntHandler&) override {}
};

// Cells are 1.1 units apart, with column 3 centred on x = 0. Cell (3, 3) lies at (0, -3.6) and
// cell (4, 4) at (1.1, -2.5). The nodes, the cards and the touches all use this one formula, which
// is what makes a touch land on the intended cell.
Engine::Float3 CellPosition(int x, int y) {
    return {(static_cast<float>(x) - 3.0f) * 1.1f, -6.9f + static_cast<float>(y) * 1.1f, 0.0f};
}

}  // namespace

// One drag step of the chain, from the pointer event to the card's highlight: the event through
// the action map into the input reader, the camera's point, the physics point query on a full
// 7x7 board, the neighbour scan, the mana check and pay, and the card's highlight (outline,
// overlay and scale tween). Each iteration is two steps, onto a neighbour and back off it (the
// refund and un-highlight), so the chain stays two cards long.
void BM_ChainDragStep(benchmark::State& state) {
    Engine::Runtime runtime(std::make_unique<Engine::FakeClock>());
    // Shared between the input system and the benchmark: the benchmark queues touches here and
    // input.Update() takes them up.
    auto events = std::make_shared<Engine::ScriptedPointerEvents>();
    auto& input = runtime.EmplaceModule<Engine::InputSystem>(events);
    runtime.EmplaceModule<Engine::Scheduler>();
    auto& tweens = runtime.EmplaceModule<Engine::TweenManager>();
    runtime.EmplaceModule<Engine::Physics2DModule>();
    Inputs::InputReader reader(runtime.GetResources());
    Grid grid;
    Cards cards;
    Silence sound;
    Levels levels;
    Colors colors;
    // Every card on the board gets this same soldier data, so whichever neighbour is touched is a
    // card of the same kind.
    const auto kind = runtime.GetResources().Load<ScriptableObjects::SoldierDataContainerSO>(
        "SoldierDataContainers/HumanWarrior");
    // Assigned inside the scene builder, so it is null until the load and the frames below have
    // run.
    Controllers::PlayerController* player = nullptr;

    auto& scenes = runtime.Scenes();
    // The builder captures this function's locals by reference and fills in both the grid and the
    // player when the scene loads.
    scenes.Register(
        {"Bench", -1, [&](Engine::Scene& scene) {
             auto& camera = scene.CreateObject("Main Camera");
             camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
             camera.AddComponent<Engine::Camera>().SetOrthographicSize(8.0f);
             for (int y = 0; y < Rows; ++y) {
                 for (int x = 0; x < Columns; ++x) {
                     auto& cell = scene.CreateObject("Cell");
                     cell.GetTransform().SetPosition(CellPosition(x, y));
                     auto& collider = cell.AddComponent<Engine::BoxCollider2D>();
                     collider.SetLayer(CellLayer);
                     auto& node = cell.AddComponent<Controllers::NodeController>(
                         Controllers::NodeController::Authored{nullptr, &collider});
                     auto& object = scene.CreateObject("Card");
                     object.GetTransform().SetPosition(CellPosition(x, y));
                     Controllers::CardController::Authored parts;
                     parts.backgroundSpriteRenderer =
                         &object.CreateChild("Background").AddComponent<Engine::SpriteRenderer>();
                     parts.backgroundSpriteOutlineRenderer =
                         &object.CreateChild("Outline").AddComponent<Engine::SpriteRenderer>();
                     auto& card = object.AddComponent<Controllers::DamageableCardController>();
                     card.SetAuthored(parts);
                     card.Constructor(colors);
                     card.SetSoldierDataToCard(kind.get());
                     // The card is linked to its node and the node to the grid, because a step
                     // needs both: the collider leads from the touched point to a node, and the
                     // grid gives that node's neighbours.
                     node.SetCurrentCard(&card);
                     grid.nodes.Set(x, y, &node);
                 }
             }
             // The mana starts at its maximum. Stepping back refunds what joining paid, so the
             // pool does not run down however many iterations are timed.
             Controllers::PlayerController::Fields fields;
             fields.LayerMask = Engine::LayerMask::Of({CellLayer});
             fields.CurrentMana = 1000.0f;
             fields.MaxManas = {1000.0f};
             player =
                 &scene.CreateObject("Player").AddComponent<Controllers::PlayerController>(fields);
             player->Constructor(reader, cards, sound, grid, levels, runtime.GetTime());
             player->SetTutorialValue(true);  // the bench drives the steps
         }});
    scenes.LoadSceneAsync("Bench");
    runtime.RunFrames(2);

    // Touches are given in screen points, so the cell's world position goes through the main
    // camera. That camera exists only once the scene has loaded.
    const auto screenOf = [](int x, int y) {
        const Engine::Float3 screen =
            Engine::Camera::Main()->WorldToScreenPoint(CellPosition(x, y));
        return Engine::Float2{screen.x, screen.y};
    };
    // The two cells differ by one in both column and row, which makes them diagonal neighbours.
    const Engine::Float2 a = screenOf(3, 3);
    const Engine::Float2 b = screenOf(4, 4);
    // The touch is never lifted, so every later move extends or shortens this same chain.
    events->TouchDown(a);
    input.Update();
    player->CheckInput();
    player->InputDownProcess();  // the chain's first card
    // The order matters: the input system takes up the move, CheckInput reads it into the player,
    // and InputDownProcess acts on it. Swapping them would make a step work on the previous
    // position.
    const auto step = [&](Engine::Float2 at) {
        events->TouchMove(at);
        input.Update();
        player->CheckInput();
        player->InputDownProcess();
    };
    // A trial round trip before the timing: the chain must go from one card to two and back to
    // one. Otherwise the benchmark reports an error instead of timing steps that change nothing.
    step(b);
    const bool grows = player->SelectedCards().size() == 2;
    step(a);
    if (!grows || player->SelectedCards().size() != 1) {
        state.SkipWithError("the chain does not grow onto the neighbour and back");
        return;
    }
    int iterations = 0;
    for (auto _ : state) {
        step(b);  // a diagonal neighbour joins
        step(a);  // and steps back off
        // The loop runs no frames, so nothing else advances the tweens and killed ones would pile
        // up. Doing this on every 256th iteration, once in 512 steps, spreads its cost thinly over
        // the steps.
        if (++iterations % 256 == 0) {
            tweens.Update(0.2f);  // the killed scale tweens are dropped, as a frame would
        }
    }
    // Each iteration is two steps, so the reported rate is in steps: 1000 iterations count as 2000
    // items.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ChainDragStep);

}  // namespace Quillbarrow::Bench
