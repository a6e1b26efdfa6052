/*
 * Creates one object that carries the scene context together with the runtime, manager and player
 * installers.
 */
#include "Scenes/SceneContextObject.h"

#include "Engine/Di/SceneContext.h"
#include "Scripts/Concretes/Installers/ManagerInstaller.h"
#include "Scripts/Concretes/Installers/PlayerInstaller.h"
#include "Scripts/Concretes/Installers/RuntimeInstaller.h"

namespace Quillbarrow::Scenes {

void AddSceneContext(Engine::Scene& scene) {
    Engine::GameObject& context = scene.CreateObject("SceneContext");
    // The context is bound to the scene it is given and is added before the installers, which
    // share its object.
    context.AddComponent<Engine::SceneContext>(scene);
    context.AddComponent<Installers::RuntimeInstaller>();
    context.AddComponent<Installers::ManagerInstaller>();
    context.AddComponent<Installers::PlayerInstaller>();
}

}  // namespace Quillbarrow::Scenes
