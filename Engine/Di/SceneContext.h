#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"
#include "Engine/Di/Container.h"

namespace Quillbarrow::Engine {

// The scene's composition root. What is injected when:
// - When the scene is built, before any creation callback of it, it runs every Installer
//   component on its own object (in component order), builds the non-lazy bindings, then
//   injects every IInjectable component in the scene, inactive ones included, in hierarchy order.
// - From then on, a template instantiated into this scene (Engine::Instantiate) has every
//   IInjectable component of its tree injected, in hierarchy order, after the tree is built and
//   before any creation callback of it. So is a template instantiated into the persistent scene
//   while this scene is the active one.
// - Scene::InjectObject injects an existing tree again from the context of the scene it lives
//   in (the active scene's, for the persistent one). The pools call it on each object they lend,
//   so a pooled view made during an earlier scene gets the current scene's services, never a
//   dead scene's, before it is enabled again.
// - An object put together during play with CreateObject and AddComponent is not injected.
// An injected method may therefore run more than once on one object: it stores what it is
// given and does nothing else.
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
    static void Run(Scene& scene, const std::shared_ptr<Container>& shared,
                    const Ref<SceneContext>& context);
    static void InstallAll(GameObject& contextObject, Container& container);
    static void InjectAll(Scene& scene, Container& container);
    static void InjectTree(GameObject& root, Container& container);
    static void InjectObject(GameObject& object, Container& container);

    std::shared_ptr<Container> _container;
};

}  // namespace Quillbarrow::Engine
