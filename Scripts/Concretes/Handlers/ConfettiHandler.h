#pragma once

#include "Engine/Core/Component.h"

namespace Quillbarrow::Handlers {

// Bursts every UI particle emitter on its object and children each time the object is shown.
class ConfettiHandler final : public Engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace Quillbarrow::Handlers
