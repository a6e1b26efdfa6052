#include "Engine/Core/ObjectTemplate.h"

#include "Engine/Core/Scene.h"

namespace Quillbarrow::Engine {

ObjectTemplate ContentKind<ObjectTemplate>::Placeholder() {
    return ObjectTemplate("(missing template)", [](GameObject&) {});
}

namespace internal {
GameObject& Instantiator::Place(const ObjectTemplate& objectTemplate, Scene& scene,
                                GameObject* parent) {
    // Built off-line so that no callback sees a half-made tree.
    auto root = std::make_unique<GameObject>(objectTemplate.Name(), scene);
    if (objectTemplate.IsValid()) {
        objectTemplate.Build(*root);
    }
    const bool live = parent ? parent->IsLive() : scene.IsLive();
    // Placed somewhere not yet live, the tree is injected with what it joins: the scene's own
    // injection pass, or the template being built around it.
    if (live) {
        scene.InjectObject(*root);
    }
    GameObject& ref = *root;
    if (parent) {
        parent->AdoptChild(std::move(root));
    } else {
        scene.AdoptRoot(std::move(root));
    }
    if (live) {
        ref.MakeLive();
        if (ref.ActiveInHierarchy()) {
            ref.RunActivation();
        }
    }
    return ref;
}
}  // namespace internal

GameObject& Instantiate(const ObjectTemplate& objectTemplate, Scene& scene) {
    return internal::Instantiator::Place(objectTemplate, scene, nullptr);
}

GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent) {
    return internal::Instantiator::Place(objectTemplate, parent.GetScene(), &parent);
}

}  // namespace Quillbarrow::Engine
