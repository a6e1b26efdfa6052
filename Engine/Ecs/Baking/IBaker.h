#pragma once

namespace Quillbarrow::Engine {
class Component;
}

namespace Quillbarrow::Engine::Ecs {

class BakingContext;

// Turns one kind of authoring component into entity data. Registered per exact authoring type.
class IBaker {
public:
    virtual ~IBaker() = default;
    virtual void BakeComponent(const Component& authoring, BakingContext& context) const = 0;
};

}  // namespace Quillbarrow::Engine::Ecs
