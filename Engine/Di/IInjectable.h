#pragma once

namespace Quillbarrow::Engine {

class Injector;

// A component that receives services from its scene's container before any creation callback of
// the scene. Each class that has an injected method overrides Inject, calls its base class's
// Inject first and then hands its own method to the injector:
//
//   void Inject(Injector& injector) override {
//       BaseButton::Inject(injector);
//       injector.Invoke(*this, &ToggleButton::Constructor);
//   }
//
// Inherit IInjectable once, at the top of a class hierarchy.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Injector& injector) = 0;
};

}  // namespace Quillbarrow::Engine
