#pragma once

#include "Engine/Core/Component.h"

namespace Quillbarrow::Engine {

class Container;

// A component on a scene context's object that declares bindings when the scene is built.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Quillbarrow::Engine
