/*
 * Puts the runtime together from the chosen backends. Assemble creates it with its clock, then
 * adds input, render, audio and service modules in that order, because the UI reads the input
 * system and draws through the render module. The helpers hand ownership of a backend to the
 * runtime and note a plain pointer to it in AssembledRuntime where the caller needs one.
 * ModuleOrder separately fixes the order in which modules run within a frame.
 */
#include "App/RuntimeAssembly.h"

#include <typeindex>
#include <utility>

#include "App/EngineShowcase.h"
#include "App/InputSystemPointer.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Headless/HeadlessRenderer.h"
#include "Engine/Backends/Sdl/SdlAudioOutput.h"
#include "Engine/Backends/Sdl/SdlEventPump.h"
#include "Engine/Backends/Sdl/SdlInputPointerSource.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/RealClock.h"
#include "Engine/Ecs/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/ScriptedPointerEvents.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/UiModule.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"

namespace Quillbarrow::App {

using namespace Quillbarrow::Engine;

namespace {

std::unique_ptr<IClock> MakeClock(RuntimeBackends::Clock kind, AssembledRuntime& made) {
    if (kind == RuntimeBackends::Clock::Real) {
        return std::make_unique<RealClock>();
    }
    auto clock = std::make_unique<FakeClock>();
    // Taken before ownership leaves with the return; the pointer is good for as long as the
    // runtime keeps the clock.
    made.fakeClock = clock.get();
    return clock;
}

// In a scripted run the input system and the caller share one pointer source, so what the caller
// feeds in is what the input system reads. Otherwise the pump's listener and the input system
// share an SDL source, and scriptedPointer stays null.
InputSystem& AddInput(Runtime& runtime, RuntimeBackends::Pointer kind, AssembledRuntime& made) {
    if (kind == RuntimeBackends::Pointer::Scripted) {
        made.scriptedPointer = std::make_shared<ScriptedPointerEvents>();
        return runtime.EmplaceModule<InputSystem>(made.scriptedPointer);
    }
    auto& pump = runtime.EmplaceModule<SdlEventPump>();
    auto pointer = std::make_shared<SdlInputPointerSource>(RuntimeAssembly::GameSize);
    pump.AddListener([pointer](const SDL_Event& event) { pointer->Feed(event); });
    return runtime.EmplaceModule<InputSystem>(std::move(pointer));
}

// Sets at most one of offscreen and window, by which Application::Run picks the frame loop;
// DrawListOnly leaves both null. The plain pointer must be taken before the move, which empties
// target.
void AddRender(Runtime& runtime, RuntimeBackends::Render kind, AssembledRuntime& made) {
    if (kind == RuntimeBackends::Render::DrawListOnly) {
        runtime.EmplaceModule<RenderModule>(std::make_unique<HeadlessRenderer>());
        return;
    }
    if (kind == RuntimeBackends::Render::Offscreen) {
        auto target = std::make_unique<SdlOffscreenRenderer>(RuntimeAssembly::GameSize);
        made.offscreen = target.get();
        runtime.EmplaceModule<RenderModule>(std::move(target));
        return;
    }
    SdlWindowOptions options;
    options.gameSize = RuntimeAssembly::GameSize;
    auto target = std::make_unique<SdlWindow>(options);
    made.window = target.get();
    runtime.EmplaceModule<RenderModule>(std::move(target));
}

void AddAudio(Runtime& runtime, RuntimeBackends::Audio kind, AssembledRuntime& made) {
    if (kind == RuntimeBackends::Audio::Sdl) {
        runtime.EmplaceModule<AudioModule>(OpenSdlAudioOutput());
        return;
    }
    auto recorder = std::make_unique<RecordingAudioBackend>();
    made.recordedAudio = recorder.get();
    runtime.EmplaceModule<AudioModule>(std::move(recorder));
}

void AddServices(Runtime& runtime, const RuntimeSettings& settings, const InputSystem& input) {
    // After the render module: the UI adds its draw pass to it.
    runtime.EmplaceModule<UiModule>().SetPointerSource(std::make_shared<InputSystemPointer>(input));
    runtime.EmplaceModule<Physics2DModule>();
    runtime.EmplaceModule<Scheduler>();
    runtime.EmplaceModule<TweenManager>();
    runtime.EmplaceModule<Preferences>(
        settings.dataDirectory.empty() ? Preferences::DefaultDirectory() : settings.dataDirectory);
}

}  // namespace

// Names modules by type, so the order can be set before they exist and may list one that a run
// lacks: a scripted run adds no SdlEventPump. RenderModule serves two stages, Draw and then
// Present, and Scheduler is listed under Async and again under EndOfFrame.
std::vector<StageOrder> RuntimeAssembly::ModuleOrder() {
    return {
        // The pump feeds the SDL pointer source, the input system drains it, then the UI reads
        // the merged pointer and clicks.
        {FrameStage::Input, {typeid(SdlEventPump), typeid(InputSystem), typeid(UiModule)}},
        {FrameStage::SceneLoad, {}},
        // Triggers are checked after the scene's Update has moved the colliders.
        {FrameStage::Update, {typeid(Physics2DModule)}},
        {FrameStage::Async, {typeid(Scheduler)}},
        {FrameStage::Tween, {typeid(TweenManager)}},
        {FrameStage::World, {typeid(Ecs::World)}},
        {FrameStage::LateUpdate, {}},
        {FrameStage::Gui, {}},
        {FrameStage::Draw, {typeid(RenderModule)}},
        {FrameStage::Present, {typeid(RenderModule)}},
        {FrameStage::EndOfFrame, {typeid(Scheduler)}},
    };
}

// If a backend throws, made is unwound and frees the runtime with the modules added so far.
AssembledRuntime RuntimeAssembly::Assemble(const RuntimeSettings& settings) {
    AssembledRuntime made;
    made.runtime = std::make_unique<Runtime>(
        MakeClock(settings.backends.clock, made),
        settings.contentRoot.empty() ? Resources::DefaultContentRoot() : settings.contentRoot);
    Runtime& runtime = *made.runtime;
    runtime.GetScreen().SetSize(GameSize.x, GameSize.y);
    runtime.SetModuleOrder(ModuleOrder());
    const InputSystem& input = AddInput(runtime, settings.backends.pointer, made);
    AddRender(runtime, settings.backends.render, made);
    AddAudio(runtime, settings.backends.audio, made);
    AddServices(runtime, settings, input);
    // Each assembled runtime is one run of the game: the spawner takes its stored seeds from the
    // first again, as a fresh process would.
    Helpers::ConstHelper::SeedIndex = 0;
    // The battle world outlives scenes: one for the whole run.
    Systems::GameSystemSchedule::CreateDefaultWorld(runtime);
    Scenes::RegisterScenes(runtime);
    // Comes after the game's own scenes, so a game scene with the same name wins.
    EngineShowcase::Register(runtime.Scenes());
    // Returning made does not move the runtime itself, which is on the heap, so references and
    // pointers to it stay valid.
    return made;
}

}  // namespace Quillbarrow::App
