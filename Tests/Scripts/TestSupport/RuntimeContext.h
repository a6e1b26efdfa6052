#pragma once

#include "Engine/Core/Scene.h"
#include "Engine/Di/SceneContext.h"
#include "Scripts/Concretes/Installers/RuntimeInstaller.h"

namespace Quillbarrow::Tests {

// A scene context that binds the runtime's services only, for components that need no more.
inline Engine::GameObject& AddRuntimeContext(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("SceneContext");
    object.AddComponent<Engine::SceneContext>(scene);
    object.AddComponent<Installers::RuntimeInstaller>();
    return object;
}

}  // namespace Quillbarrow::Tests
