/*
 * Runs a real player controller frame by frame against fake services. Build loads a scene with the
 * bindings, the camera, the cells and, last, the player; it also creates the cards, so costs are
 * set before it and busy flags after it. Touch writes a screen point and the edges into the fake
 * input and runs one frame, and Press, Drag, Release and Draw are made from it. Cells become
 * screen points on the way in, and selected cards become cells again on the way out.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/TweenManager.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Tests/Scripts/Chain/ChainFakes.h"
#include "Tests/Scripts/Chain/ChainServices.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests::Chain {

// Used both for the cells' colliders and for the controller's LayerMask. The two have to agree, or
// touches would find no cell.
constexpr int CellLayer = 8;
constexpr float Pitch = 1.1f;

class ChainInstaller final : public Engine::Installer {
public:
    explicit ChainInstaller(ChainServices& services) : _services(services) {}
    void InstallBindings(Engine::Container& container) override {
        BindChainServices(container, _services);
    }

private:
    ChainServices& _services;
};

// A board of cells with colliders under a camera, each cell holding a card, and the player
// controller on the fakes. Touch goes through the camera and the physics point query.
class ChainFixture : public RuntimeFixture {
protected:
    static constexpr int Columns = 5;
    static constexpr int Rows = 5;

    ChainFixture() {
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
        Rt().EmplaceModule<Engine::Physics2DModule>();
        // The grid gets its size before Build fills it, because it ignores cells set outside its
        // bounds.
        _services.grid.Grid = Models::NodeGrid(Columns, Rows);
        _cheap = KindCosting(1);
    }
    // The scene goes before the fakes it was given, which die before the runtime does.
    ~ChainFixture() override { Rt().Scenes().UnloadAll(); }

    // Builds the board with every card of the given cost unless Cost() says otherwise.
    void Build(Controllers::PlayerController::Fields fields) {
        LoadScene("Chain", [this, fields](Engine::Scene& scene) {
            auto& context = scene.CreateObject("SceneContext");
            context.AddComponent<Engine::SceneContext>(scene);
            context.AddComponent<ChainInstaller>(_services);
            auto& camera = scene.CreateObject("Camera");
            camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            camera.AddComponent<Engine::Camera>().SetOrthographicSize(8.0f);
            for (int y = 0; y < Rows; ++y) {
                for (int x = 0; x < Columns; ++x) {
                    AddCell(scene, x, y);
                }
            }
            // Created after the cells, so the grid and the card list are already filled when the
            // controller first runs.
            _player =
                &scene.CreateObject("Player").AddComponent<Controllers::PlayerController>(fields);
        });
    }

    // A full pool by default, so nothing regenerates until a chain spends it.
    [[nodiscard]] static Controllers::PlayerController::Fields Mana(float current,
                                                                    float max = -1.0f) {
        // A negative max means that none was given. Mana(10) gives 10 mana and capacities {10,
        // 20}, while Mana(0, 20) starts empty with {20, 30}.
        max = max < 0.0f ? current : max;
        Controllers::PlayerController::Fields fields;
        fields.LayerMask = Engine::LayerMask::Of({CellLayer});
        fields.CurrentMana = current;
        fields.MaxManas = {max, max + 10.0f};
        fields.ManaSpeeds = {2.0f, 4.0f};
        return fields;
    }

    // The card at (x, y) costs this much; set before Build.
    void SetCost(int x, int y, int cost) {
        // Cards of equal cost share one kind. _kinds owns it and _costs keeps a bare pointer, so
        // an entry must stay in _kinds while cards use it.
        auto& kind = _kinds[cost];
        if (!kind) {
            kind = KindCosting(cost);
        }
        _costs[{x, y}] = kind.get();
    }

    // Needs the main camera, so it can be called only after Build.
    [[nodiscard]] Engine::Float2 ScreenOf(int x, int y) const {
        const Engine::Float3 screen = Engine::Camera::Main()->WorldToScreenPoint(WorldOf(x, y));
        return {screen.x, screen.y};
    }
    [[nodiscard]] static Engine::Float3 WorldOf(int x, int y) {
        // Centres the board on the origin: column 0 lies at -2.2, column 2 at 0 and column 4 at
        // 2.2. The 2.0 is half of 5 - 1 and has to change with Columns and Rows.
        return {(static_cast<float>(x) - 2.0f) * Pitch, (static_cast<float>(y) - 2.0f) * Pitch,
                0.0f};
    }

    // One frame with the finger at a screen point and these edges.
    void Touch(Engine::Float2 at, bool down, bool up) {
        _services.input.Position = at;
        _services.input.Down = down;
        _services.input.Up = up;
        Frames(1);
        // An edge lasts one frame; left set, a following Frames call would repeat it. Position is
        // kept, and Release uses it to lift the finger where it last was.
        _services.input.Down = false;
        _services.input.Up = false;
    }
    void Press(int x, int y) { Touch(ScreenOf(x, y), true, false); }
    // Sends no edge, so once the finger is lifted this just moves the point and runs a frame.
    void Drag(int x, int y) { Touch(ScreenOf(x, y), false, false); }
    void Release() { Touch(_services.input.Position, false, true); }
    // Press at the first cell, then drag through the others.
    void Draw(std::initializer_list<Engine::Int2> cells) {
        bool first = true;
        for (const Engine::Int2 cell : cells) {
            first ? Press(cell.x, cell.y) : Drag(cell.x, cell.y);
            first = false;
        }
    }

    // Relies on Build adding the cells row by row: (3, 2) is 2 * 5 + 3 = 13. CellsOf goes back
    // with 13 % 5 = 3 and 13 / 5 = 2.
    [[nodiscard]] FakeCard& CardAt(int x, int y) { return *_cards[y * Columns + x]; }
    // The chain as cells, in drawing order.
    [[nodiscard]] std::vector<Engine::Int2> Chain() const {
        return CellsOf(_player->SelectedCards());
    }
    [[nodiscard]] std::vector<Engine::Int2> CellsOf(
        const Abstracts::Controllers::IPlayerController::CardList& cards) const {
        std::vector<Engine::Int2> cells;
        for (const auto& card : cards) {
            for (int i = 0; i < Columns * Rows; ++i) {
                // The result follows the order of the list passed in, and an entry that is none of
                // the board's cards adds nothing.
                if (card.Is(_cards[static_cast<std::size_t>(i)])) {
                    cells.push_back({i % Columns, i / Columns});
                }
            }
        }
        return cells;
    }
    [[nodiscard]] float ManaLeft() const { return _player->CurrentMana().Value(); }

    ChainServices _services;
    // Owned by the scene and null until Build. Chain and ManaLeft read through it unchecked.
    Controllers::PlayerController* _player = nullptr;

private:
    void AddCell(Engine::Scene& scene, int x, int y) {
        auto& cell = scene.CreateObject("Cell");
        cell.GetTransform().SetPosition(WorldOf(x, y));
        auto& collider = cell.AddComponent<Engine::BoxCollider2D>();
        collider.SetLayer(CellLayer);
        auto& node = cell.AddComponent<FakeNode>();
        auto& card = scene.CreateObject("Card").AddComponent<FakeCard>();
        const auto cost = _costs.find({x, y});
        card.Kind = cost != _costs.end() ? cost->second : _cheap.get();
        card.Node = &node;
        node.SetCurrentCard(&card);
        _services.grid.Grid.Set(x, y, &node);
        _services.cards.Cards.emplace_back(&card);
        _cards.push_back(&card);
    }

    // The map needs an ordering for Int2. Rows come first, then columns, so {3, 0} sorts before
    // {0, 1}.
    struct CellLess {
        bool operator()(Engine::Int2 a, Engine::Int2 b) const {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        }
    };
    std::shared_ptr<ScriptableObjects::SoldierDataContainerSO> _cheap;
    std::map<int, std::shared_ptr<ScriptableObjects::SoldierDataContainerSO>> _kinds;
    std::map<Engine::Int2, const ScriptableObjects::SoldierDataContainerSO*, CellLess> _costs;
    // Not owned. Build appends to it, so after a second Build in one test CardAt would still
    // return the first board's cards.
    std::vector<FakeCard*> _cards;
};

}  // namespace Quillbarrow::Tests::Chain
