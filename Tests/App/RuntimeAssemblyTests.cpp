/*
 * Checks how RuntimeAssembly puts a runtime together, without running a frame in the tests
 * themselves. One test turns the runtime's modules into a table from frame stage to type names and
 * compares it with a written-out one, for three choices of backends. The other looks at what a
 * headless assembly hands back, at its started world and at its registered scenes. Each assembly
 * gets a temporary data directory of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "App/RuntimeAssembly.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Backends/Sdl/SdlEventPump.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Ecs/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/UiModule.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;
using App::RuntimeAssembly;
using App::RuntimeBackends;

// Keeps the order of the types, since order is what the schedule test is about. Expected and
// actual lists both pass through here, so they are spelled alike and a failure prints readable
// names.
std::vector<std::string> Names(const std::vector<std::type_index>& types) {
    std::vector<std::string> names;
    for (const std::type_index& type : types) {
        names.push_back(ReadableTypeName(type));
    }
    return names;
}

// What each stage ticks, by module type, in the assembled game.
std::map<FrameStage, std::vector<std::string>> Schedule(Runtime& runtime) {
    std::map<FrameStage, std::vector<std::string>> schedule;
    // Visiting the stages by number relies on the enum running from 0 to FrameStageCount - 1
    // without gaps. A stage with no modules still gets an entry, holding an empty list.
    for (int i = 0; i < FrameStageCount; ++i) {
        const auto stage = static_cast<FrameStage>(i);
        std::vector<std::type_index> types;
        for (const RuntimeModule* module : runtime.ModulesAt(stage)) {
            types.push_back(runtime.ModuleType(*module));
        }
        schedule[stage] = Names(types);
    }
    return schedule;
}

// The frame's module order, pinned: the input chain feeds the UI in the same frame, physics
// follows the scene's Update, the scheduler resumes tasks before tweens advance, the world runs
// after both, and drawing comes last. The backends only add SDL's event pump in front.
TEST(RuntimeAssemblyTest, EveryStageTicksItsModulesInThePinnedOrder) {
    struct Case {
        const char* name;
        RuntimeBackends backends;
        std::vector<std::type_index> input;
    };
    // Headless in all but the pointer: this case shows that the event pump comes with SDL's
    // pointer and does not need a window.
    RuntimeBackends headlessWithSdlPointer = RuntimeBackends::Headless();
    headlessWithSdlPointer.pointer = RuntimeBackends::Pointer::Sdl;
    const std::vector<Case> cases = {
        {"headless", RuntimeBackends::Headless(), {typeid(InputSystem), typeid(UiModule)}},
        {"headless, SDL pointer",
         headlessWithSdlPointer,
         {typeid(SdlEventPump), typeid(InputSystem), typeid(UiModule)}},
        {"windowed",
         RuntimeBackends::Windowed(),
         {typeid(SdlEventPump), typeid(InputSystem), typeid(UiModule)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the assembled game and so destroyed after it: the directory outlasts the
        // runtime that was given its path.
        TempDirectory data;
        App::RuntimeSettings settings{c.backends, {}, data.Path()};
        const App::AssembledRuntime game = RuntimeAssembly::Assemble(settings);
        // Comparing maps compares their keys too, so the empty stages have to be listed, and a
        // stage added to the enum fails the test until it has a row here. Only the input row
        // changes between the cases. A module may tick in more than one stage, as the scheduler
        // does in Async and EndOfFrame.
        const std::map<FrameStage, std::vector<std::string>> expected = {
            {FrameStage::Input, Names(c.input)},
            {FrameStage::SceneLoad, {}},
            {FrameStage::Update, Names({typeid(Physics2DModule)})},
            {FrameStage::Async, Names({typeid(Scheduler)})},
            {FrameStage::Tween, Names({typeid(TweenManager)})},
            {FrameStage::World, Names({typeid(Ecs::World)})},
            {FrameStage::LateUpdate, {}},
            {FrameStage::Gui, {}},
            {FrameStage::Draw, Names({typeid(RenderModule)})},
            {FrameStage::Present, Names({typeid(RenderModule)})},
            {FrameStage::EndOfFrame, Names({typeid(Scheduler)})},
        };
        EXPECT_EQ(Schedule(*game.runtime), expected);
    }
}

TEST(RuntimeAssemblyTest, TheGameIsAssembledWithItsWorldAndScenes) {
    TempDirectory data;
    const App::AssembledRuntime game =
        RuntimeAssembly::Assemble({RuntimeBackends::Headless(), {}, data.Path()});
    EXPECT_NE(game.fakeClock, nullptr);
    EXPECT_NE(game.offscreen, nullptr);
    EXPECT_NE(game.recordedAudio, nullptr);
    EXPECT_EQ(game.window, nullptr);
    EXPECT_TRUE(game.runtime->GetModule<Ecs::World>().IsStarted());
    for (const char* scene : {"Menu", "Game", "Loading", "EngineShowcase"}) {
        EXPECT_TRUE(game.runtime->Scenes().IsRegistered(scene)) << scene;
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
