#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputActionAssetReader.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/ScriptedPointerEvents.h"

namespace Quillbarrow::Bench {

// One frame of a finger dragging across the board: a press, 8 moves and a release through the
// game's action map with a listener on every notification.
void BM_InputFrameWithDrag(benchmark::State& state) {
    Engine::Runtime runtime(std::make_unique<Engine::FakeClock>());
    auto events = std::make_shared<Engine::ScriptedPointerEvents>();
    auto& input = runtime.EmplaceModule<Engine::InputSystem>(events);
    const auto text = runtime.GetResources().ReadText("Input/InputSystem_Actions.json");
    auto asset =
        Engine::InputActionAssetReader::Read(text.value_or(""), "InputSystem_Actions.json").asset;
    Engine::Float2 last;
    auto* position = asset->FindAction("Player/TouchPosition");
    position->Performed().Add([&](const Engine::InputAction& a) { last = a.ReadVector2(); });
    asset->Enable();
    for (auto _ : state) {
        events->TouchDown({10, 10});
        for (int i = 0; i < 8; ++i) {
            events->TouchMove({10.0f + static_cast<float>(i), 10});
        }
        events->TouchUp({20, 10});
        input.Update();
        benchmark::DoNotOptimize(last);
    }
}
BENCHMARK(BM_InputFrameWithDrag);

}  // namespace Quillbarrow::Bench
