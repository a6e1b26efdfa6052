#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Physics2DModule.h"

namespace Quillbarrow::Bench {

namespace {
// A 7 x 7 board: a cell box on layer 8 and a card's trigger circle on layer 9 in every cell.
void BuildBoard(Engine::Scene& scene) {
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 7; ++y) {
            auto& cell = scene.CreateObject("Cell");
            cell.GetTransform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
            cell.AddComponent<Engine::BoxCollider2D>().SetLayer(8);
            auto& card = cell.CreateChild("Card");
            auto& trigger = card.AddComponent<Engine::CircleCollider2D>();
            trigger.SetLayer(9);
            trigger.SetIsTrigger(true);
        }
    }
}

struct Board {
    Board() : runtime(std::make_unique<Engine::FakeClock>()) {
        physics = &runtime.EmplaceModule<Engine::Physics2DModule>();
        runtime.Scenes().Register({"Board", -1, BuildBoard});
        runtime.Scenes().LoadSceneAsync("Board");
        runtime.RunFrame();
    }
    Engine::Runtime runtime;
    Engine::Physics2DModule* physics = nullptr;
};
}  // namespace

// The touch chain's query, once per frame while a finger is down.
void BM_PointQueryOnBoard(benchmark::State& state) {
    Board board;
    const Engine::LayerMask cells = Engine::LayerMask::Of({8});
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.physics->OverlapPoint({3.2f, 4.1f}, cells));
    }
}
BENCHMARK(BM_PointQueryOnBoard);

// The once-a-frame trigger pass over the 98 colliders of a full board.
void BM_TriggerCheckOnBoard(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.physics->CheckTriggers();
    }
}
BENCHMARK(BM_TriggerCheckOnBoard)->Unit(benchmark::kMicrosecond);

}  // namespace Quillbarrow::Bench
