#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"
#include "Engine/Di/Container.h"

namespace Quillbarrow::Engine {

// The scene's composition root. When the scene is built, before any creation callback of it,
// it runs every Installer component on its own object (in component order), builds the
// non-lazy bindings, then injects every IInjectable component in the scene, inactive ones
// included, in hierarchy order. Objects created later are not injected.
//
//   auto& context = scene.CreateObject("SceneContext");
//   context.AddComponent<SceneContext>(scene);
//   context.AddComponent<ManagerInstaller>();
//
// The container lives as long as the scene itself, so services outlast every scene object.
class SceneContext : public Component {
public:
    explicit SceneContext(Scene& scene);

    [[nodiscard]] Container& GetContainer() const { return *_container; }

private:
    static void Run(Scene& scene, Container& container, const Ref<SceneContext>& context);
    static void InstallAll(GameObject& contextObject, Container& container);
    static void InjectAll(Scene& scene, Container& container);

    std::shared_ptr<Container> _container;
};

}  // namespace Quillbarrow::Engine
