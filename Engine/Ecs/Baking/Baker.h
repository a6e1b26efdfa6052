#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Ecs/Baking/BakingContext.h"
#include "Engine/Ecs/Baking/IBaker.h"
#include "Engine/Ecs/Baking/TransformUsage.h"
#include "Engine/Math/RandomSource.h"

namespace Quillbarrow::Engine::Ecs {

// Base of a baker for TAuthoring. Bake reads the authored fields and adds components to the
// entity of the authoring object, which GetEntity creates on first use.
template <class TAuthoring>
class Baker : public IBaker {
public:
    using AuthoringType = TAuthoring;

    void BakeComponent(const Component& authoring, BakingContext& context) const final {
        _context = &context;
        _object = &authoring.Owner();
        Bake(static_cast<const TAuthoring&>(authoring));
        _context = nullptr;
        _object = nullptr;
    }

protected:
    virtual void Bake(const TAuthoring& authoring) const = 0;

    [[nodiscard]] Entity GetEntity(TransformUsage usage) const {
        return _context->EntityFor(*_object, usage);
    }
    // The template's entity, baked once per pass and marked as a template.
    [[nodiscard]] Entity GetEntity(const ObjectTemplate& objectTemplate,
                                   TransformUsage usage) const {
        return _context->PrefabFor(objectTemplate, usage);
    }
    template <class T>
    void AddComponent(Entity entity, const T& value = T{}) const {
        _context->Entities().AddComponent<T>(entity, value);
    }
    template <class T>
    DynamicBuffer<T> AddBuffer(Entity entity) const {
        return _context->Entities().AddBuffer<T>(entity);
    }
    [[nodiscard]] IRandomSource& Random() const { return _context->Random(); }

private:
    mutable BakingContext* _context = nullptr;
    mutable const GameObject* _object = nullptr;
};

}  // namespace Quillbarrow::Engine::Ecs
