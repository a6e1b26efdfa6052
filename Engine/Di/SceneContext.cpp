/*
 * Hooks dependency injection into a scene's start. The constructor registers a step that runs
 * before the scene's creation callbacks: installers declare bindings, non-lazy services are built,
 * then the injectable components in the scene receive theirs. The step finally hands the scene an
 * injector function, which applies the same per-object injection to whole trees later on.
 */
#include "Engine/Di/SceneContext.h"

#include "Engine/Core/Log.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Di/Installer.h"

namespace Quillbarrow::Engine {

SceneContext::SceneContext(Scene& scene) : _container(std::make_shared<Container>(scene)) {
    // The step holds the container too, which ties it to the scene rather than to this object.
    scene.AddBeforeAwakeStep([container = _container, context = Ref<SceneContext>(this)](
                                 Scene& built) { Run(built, container, context); });
}

void SceneContext::Run(Scene& scene, const std::shared_ptr<Container>& shared,
                       const Ref<SceneContext>& context) {
    if (!context) {
        Log::Warning("Scene \"" + scene.Name() +
                     "\": its scene context was removed; nothing injected.");
        return;
    }
    Container& container = *shared;
    InstallAll(context->Owner(), container);
    // Runs after the last installer, so a non-lazy service may depend on a binding that a later
    // installer declares.
    container.ResolveNonLazy();
    InjectAll(scene, container);
    // Captures the shared pointer by value, so the container stays alive as long as the scene
    // keeps this function, even if the context component is gone.
    scene.SetObjectInjector([shared](GameObject& root) { InjectTree(root, *shared); });
}

void SceneContext::InstallAll(GameObject& contextObject, Container& container) {
    for (Installer* installer : contextObject.GetComponents<Installer>()) {
        // Errors raised while installing, such as a duplicate binding, name this installer.
        const Container::RequesterScope scope(container, ReadableTypeName(typeid(*installer)));
        installer->InstallBindings(container);
    }
}

void SceneContext::InjectAll(Scene& scene, Container& container) {
    scene.ForEachObject([&](GameObject& object) { InjectObject(object, container); });
}

void SceneContext::InjectTree(GameObject& root, Container& container) {
    root.ForEachInHierarchy([&](GameObject& object) { InjectObject(object, container); });
}

void SceneContext::InjectObject(GameObject& object, Container& container) {
    Injector injector(container);
    // The count is read again each round, since injected code may change the object's component
    // list.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        auto* injectable = dynamic_cast<IInjectable*>(&component);
        if (!injectable || component.IsDestroyPending()) {
            continue;
        }
        const Container::RequesterScope scope(
            container, ReadableTypeName(typeid(component)) + " on \"" + object.Name() + "\"");
        injectable->Inject(injector);
    }
}

}  // namespace Quillbarrow::Engine
