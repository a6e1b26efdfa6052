#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Quillbarrow::Helpers {

// Fillers for component references that were left empty when a scene was assembled.
class MonoExtensions {
public:
    // Fills an empty reference with the first T on the component's object or its children.
    template <class T>
    static void GetReference(const Engine::Component& component, Engine::Ref<T>& reference) {
        if (!reference.Address()) {
            reference = component.Owner().GetComponentInChildren<T>(true);
        }
    }

    // Fills an empty reference with the T of the component's parent object, if it has a parent.
    template <class T>
    static void GetReferenceParent(const Engine::Component& component, Engine::Ref<T>& reference) {
        Engine::GameObject* parent = component.Owner().Parent();
        if (!reference.Address() && parent) {
            reference = parent->GetComponent<T>();
        }
    }
};

}  // namespace Quillbarrow::Helpers
