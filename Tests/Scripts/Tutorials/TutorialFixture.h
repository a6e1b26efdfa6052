/*
 * Builds a battle scene around the real player controller and one tutorial, and gives tests
 * helpers to play it. The constructor sets up the engine modules and Build creates the scene;
 * helpers that use the camera, player, finger or shop buttons need a Build first. Input is written
 * to the fake input service and then a frame is run, so drawing a chain is a series of one-frame
 * touches. The fakes belong to the fixture and outlive the scene, and Reset clears what one case
 * left before the next Build.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiModule.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Tutorials/Level1TutorialController.h"
#include "Scripts/Concretes/Tutorials/TutorialManager.h"
#include "Tests/Scripts/Chain/ChainFakes.h"
#include "Tests/Scripts/Chain/ChainServices.h"
#include "Tests/Scripts/Tutorials/TutorialFakes.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests::Tutorials {

using Enums::GameState;
using Models::WaveInfoModel;

struct TutorialServices : Chain::ChainServices {
    FakeSaveLoad saves;
    FakeGame game;
    FakeShop shop;
};

// Binds the fixture's fakes into the scene's container. It keeps just a reference, so the services
// must outlive the scene.
class TutorialInstaller final : public Engine::Installer {
public:
    explicit TutorialInstaller(TutorialServices& services) : _services(services) {}
    void InstallBindings(Engine::Container& container) override {
        using namespace Abstracts::Services;
        Chain::BindChainServices(container, _services);
        container.BindInstance<ISaveLoadService>(_services.saves);
        container.BindInstance<IGameService>(_services.game);
        container.BindInstance<IShopService>(_services.shop);
        // The player controller is the real one, found in the scene, so Build must create the
        // Player object.
        container.BindFromComponentInHierarchy<Abstracts::Controllers::IPlayerController,
                                               Controllers::PlayerController>();
    }

private:
    TutorialServices& _services;
};

// A battle scene on the fakes: a 5x5 board of one-mana cards under the camera, the real player
// controller, a shop of ten buttons along the bottom of the screen and one battle tutorial with
// its manager. Touch goes through the camera and the physics point query.
class TutorialFixture : public RuntimeFixture {
protected:
    static constexpr int Columns = 5;
    static constexpr int Rows = 5;
    static constexpr int CellLayer = 8;
    // Distance between neighbouring cell centres in world units.
    static constexpr float Pitch = 1.1f;
    static constexpr const char* Key = "tutorial_level1";

    TutorialFixture() {
        Rt().GetScreen().SetSize(540, 960);
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
        Rt().EmplaceModule<Engine::Physics2DModule>();
        Rt().EmplaceModule<Engine::UiModule>();
        _services.grid.Grid = Models::NodeGrid(Columns, Rows);
        _cheap = Chain::KindCosting(1);
        _finger1 = Engine::Sprite(1, {100, 100}, 100.0f, {0.5f, 0.5f});
        _finger2 = Engine::Sprite(2, {100, 100}, 100.0f, {0.5f, 0.5f});
    }
    // The scene goes first, while the fakes and the card kind that its objects point to still
    // exist.
    ~TutorialFixture() override { Rt().Scenes().UnloadAll(); }

    // Creates the scene and runs one frame. It appends to _cards without clearing it, so a second
    // Build in the same test needs a Reset before it; otherwise Chain would search the old scene's
    // cards.
    void Build(std::vector<WaveInfoModel> steps, std::string key = Key, int startIndex = 0) {
        // The scene is registered once; each build reads the fixture's latest list.
        _steps = std::move(steps);
        _key = std::move(key);
        _startIndex = startIndex;
        LoadScene("Game", [this](Engine::Scene& scene) {
            auto& context = scene.CreateObject("SceneContext");
            context.AddComponent<Engine::SceneContext>(scene);
            context.AddComponent<TutorialInstaller>(_services);
            auto& camera = scene.CreateObject("Camera");
            camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            _camera = &camera.AddComponent<Engine::Camera>();
            _camera->SetOrthographicSize(8.0f);
            for (int y = 0; y < Rows; ++y) {
                for (int x = 0; x < Columns; ++x) {
                    AddCell(scene, x, y);
                }
            }
            AddShop(scene);
            Controllers::PlayerController::Fields fields;
            // The mask must contain the layer AddCell gives the colliders, or the player's touches
            // would find no cell.
            fields.LayerMask = Engine::LayerMask::Of({CellLayer});
            // Enough for ten of the one-mana cards, so short chains are not stopped by their cost.
            fields.CurrentMana = 10.0f;
            fields.MaxManas = {10.0f, 20.0f};
            fields.ManaSpeeds = {2.0f, 4.0f};
            _player =
                &scene.CreateObject("Player").AddComponent<Controllers::PlayerController>(fields);
            auto& tutorialObject = scene.CreateObject("Level1Tutorial");
            auto& finger = tutorialObject.CreateChild("Finger");
            _fingerRenderer = &finger.AddComponent<Engine::SpriteRenderer>();
            // Starts hidden, so FingerShown turns true only once something activates it.
            finger.SetActive(false);
            _finger = &finger;
            Abstracts::Tutorials::TutorialController::Fields tutorialFields{
                _key, &finger, _fingerRenderer, _finger1, _finger2};
            _tutorial =
                &tutorialObject.AddComponent<Quillbarrow::Tutorials::Level1TutorialController>(
                    tutorialFields, _steps, _startIndex);
            _manager = &scene.CreateObject("TutorialManager")
                            .AddComponent<Quillbarrow::Tutorials::TutorialManager>(
                                std::vector<Engine::Ref<Abstracts::Tutorials::TutorialController>>{
                                    _tutorial});
        });
        Frames(1);
    }

    // Unloads the scene and clears the fakes, for the next case of a table.
    void Reset() {
        // Unloaded first, because the lists cleared below point to objects of this scene. The
        // shop's slots are not cleared: they are stale until the next Build overwrites all ten.
        Rt().Scenes().UnloadAll();
        _cards.clear();
        _services.cards.Cards.clear();
        _services.grid.Grid = Models::NodeGrid(Columns, Rows);
        _services.grid.Popped.clear();
        _services.grid.Finished = 0;
        _services.saves.Records.clear();
        // Set back before the next Build, so that the new scene does not start in the state the
        // last case ended in.
        _services.game.State.SetValue(GameState::None);
        _services.input = {};
        Frames(1);
    }
    // Stop, then the tutorial's second of waiting.
    void StopAndWait() {
        _services.game.State.SetValue(GameState::Stop);
        Frames(62);
    }

    // Goes through the scene's own camera, so a touch at this point follows the same mapping as
    // the player's input.
    [[nodiscard]] Engine::Float2 ScreenOf(int x, int y) const {
        const Engine::Float3 screen = _camera->WorldToScreenPoint(WorldOf(x, y));
        return {screen.x, screen.y};
    }
    // Centres the board on the origin: cell (0,0) lies at (-2.2, -2.2), (2,2) at (0, 0) and (4,4)
    // at (2.2, 2.2). The 2 is half of five minus one, so it has to change along with Columns and
    // Rows.
    [[nodiscard]] static Engine::Float3 WorldOf(int x, int y) {
        return {(static_cast<float>(x) - 2.0f) * Pitch, (static_cast<float>(y) - 2.0f) * Pitch,
                0.0f};
    }
    // Down and up last exactly one frame, as a press and a release do. The position is left in
    // place afterwards, and DrawAndRelease uses it for its release.
    void Touch(Engine::Float2 at, bool down, bool up) {
        _services.input.Position = at;
        _services.input.Down = down;
        _services.input.Up = up;
        Frames(1);
        _services.input.Down = false;
        _services.input.Up = false;
    }
    // Press at the first cell, drag through the others, release.
    void DrawAndRelease(std::initializer_list<Engine::Int2> cells) {
        bool first = true;
        for (const Engine::Int2 cell : cells) {
            Touch(ScreenOf(cell.x, cell.y), first, false);
            first = false;
        }
        Touch(_services.input.Position, false, true);
    }
    // Turns the player's selected cards back into cells, in the order of the selection. The cards
    // were added row by row, so index 7 gives {7 % 5, 7 / 5}, which is {2, 1}.
    [[nodiscard]] std::vector<Engine::Int2> Chain() const {
        std::vector<Engine::Int2> cells;
        for (const auto& card : _player->SelectedCards()) {
            for (int i = 0; i < Columns * Rows; ++i) {
                if (card.Is(_cards[static_cast<std::size_t>(i)])) {
                    cells.push_back({i % Columns, i / Columns});
                }
            }
        }
        return cells;
    }
    bool Click(FakeShop::Slot slot) { return _services.shop.Buttons[slot]->GetButton()->Click(); }
    // Asks for the hierarchy's state, so a finger under an inactive parent counts as hidden.
    [[nodiscard]] bool FingerShown() const { return _finger->ActiveInHierarchy(); }
    // The screen point the finger's tip touches.
    [[nodiscard]] Engine::Float2 FingerTipOnScreen() const {
        const Engine::Float3 at = _finger->GetTransform().Position();
        // The tip is taken to lie half a unit below the finger's position, on the board's plane. A
        // finger at (1.1, 0.5) therefore points at (1.1, 0), the centre of cell (3,2).
        const Engine::Float3 screen = _camera->WorldToScreenPoint({at.x, at.y - 0.5f, 0.0f});
        return {screen.x, screen.y};
    }
    [[nodiscard]] static WaveInfoModel CardMove(std::vector<Engine::Int2> cells) {
        WaveInfoModel model;
        model.IsCardMove = true;
        model.GridIndexs = std::move(cells);
        return model;
    }
    [[nodiscard]] static WaveInfoModel Fight() {
        WaveInfoModel model;
        model.IsFightButtonClick = true;
        return model;
    }
    [[nodiscard]] static WaveInfoModel Archer() {
        WaveInfoModel model;
        model.IsArcherButtonClick = true;
        return model;
    }

    TutorialServices _services;
    Engine::Camera* _camera = nullptr;
    Controllers::PlayerController* _player = nullptr;
    Quillbarrow::Tutorials::Level1TutorialController* _tutorial = nullptr;
    Quillbarrow::Tutorials::TutorialManager* _manager = nullptr;
    Engine::GameObject* _finger = nullptr;
    Engine::SpriteRenderer* _fingerRenderer = nullptr;
    Engine::RectTransform* _panel = nullptr;
    Engine::Sprite _finger1;
    Engine::Sprite _finger2;
    // In row order, index y * Columns + x, which Chain relies on.
    std::vector<Chain::FakeCard*> _cards;

private:
    // Creates a cell and its card and registers both with the fakes. The collider sits on the
    // cell, so a touch hits the node and reaches the card through it.
    void AddCell(Engine::Scene& scene, int x, int y) {
        auto& cell = scene.CreateObject("Cell");
        cell.GetTransform().SetPosition(WorldOf(x, y));
        cell.AddComponent<Engine::BoxCollider2D>().SetLayer(CellLayer);
        auto& node = cell.AddComponent<Chain::FakeNode>();
        auto& card = scene.CreateObject("Card").AddComponent<Chain::FakeCard>();
        card.Kind = _cheap.get();
        // Card and node point at each other, and the two links must agree.
        card.Node = &node;
        node.SetCurrentCard(&card);
        _services.grid.Grid.Set(x, y, &node);
        _services.cards.Cards.emplace_back(&card);
        _cards.push_back(&card);
    }
    // A panel along the bottom of the screen with the buttons in a row of 54 px squares.
    void AddShop(Engine::Scene& scene) {
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        auto& panel = canvas.CreateChild("ShopPanel");
        _panel = &panel.AddComponent<Engine::RectTransform>();
        // Anchor and pivot both sit at the bottom centre, so the panel rests on the lower screen
        // edge.
        _panel->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        _panel->SetPivot({0.5f, 0.0f});
        _panel->SetSizeDelta({540.0f, 120.0f});
        for (int i = 0; i < FakeShop::SlotCount; ++i) {
            auto& object = panel.CreateChild("Button" + std::to_string(i));
            auto& rect = object.AddComponent<Engine::RectTransform>();
            rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
            rect.SetSizeDelta({50.0f, 50.0f});
            // Positions run from 27 to 513. Ten steps of 54 fill the panel's 540 px and leave 4 px
            // between the 50 px buttons, so neighbours do not overlap.
            rect.SetAnchoredPosition({27.0f + 54.0f * static_cast<float>(i), 0.0f});
            object.AddComponent<Engine::Button>();
            // The loop index doubles as the Slot value, so Button2 is the Archer button.
            _services.shop.Buttons[i] = &object.AddComponent<FakeShopButton>();
        }
    }

    // Keeps the shared card kind alive, since the cards hold just a raw pointer to it.
    std::shared_ptr<ScriptableObjects::SoldierDataContainerSO> _cheap;
    // This list, the key and the start index are read by the scene callback, so Build sets them
    // before loading.
    std::vector<WaveInfoModel> _steps;
    std::string _key;
    int _startIndex = 0;
};

}  // namespace Quillbarrow::Tests::Tutorials
