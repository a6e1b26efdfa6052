/*
 * Registers the menu, game and loading scenes with builders that run later. Each builder gathers
 * the services from the runtime and passes them to the matching GameScenes function.
 */
#include "Scenes/SceneRegistry.h"

#include "Engine/Audio/AudioModule.h"
#include "Engine/Render/RenderModule.h"
#include "Scenes/GameScenes.h"

namespace Quillbarrow::Scenes {

namespace {

using Assemble = void (*)(Engine::Scene&, const SceneServices&);

// Looks the services up when the scene is built, so modules added after registration count.
std::function<void(Engine::Scene&)> Build(Engine::Runtime& runtime, Assemble assemble) {
    // The runtime is captured by reference and must outlive the registered builders. Modules are
    // passed as pointers, and code that uses them has to allow for a missing one, as the menu does
    // for rendering.
    return [&runtime, assemble](Engine::Scene& scene) {
        assemble(scene,
                 SceneServices{runtime.GetResources(), runtime.FindModule<Engine::AudioModule>(),
                               runtime.FindModule<Engine::RenderModule>(),
                               runtime.FindModule<Engine::Ecs::World>()});
    };
}

}  // namespace

void RegisterScenes(Engine::Runtime& runtime) {
    Engine::SceneManager& scenes = runtime.Scenes();
    scenes.Register(
        {GameScenes::Menu, GameScenes::MenuBuildIndex, Build(runtime, &GameScenes::BuildMenu)});
    scenes.Register(
        {GameScenes::Game, GameScenes::GameBuildIndex, Build(runtime, &GameScenes::BuildGame)});
    scenes.Register({GameScenes::Loading, GameScenes::LoadingBuildIndex,
                     Build(runtime, &GameScenes::BuildLoading)});
}

}  // namespace Quillbarrow::Scenes
