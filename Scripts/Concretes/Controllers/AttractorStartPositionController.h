#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Math/Float3.h"

namespace Quillbarrow::Controllers {

// Marks where one coin flight starts, on the overlay where a screen point is a position. Busy
// while its object is active.
class AttractorStartPositionController final : public Engine::Component {
public:
    static constexpr int PlayMilliseconds = 1100;

    [[nodiscard]] bool IsActive() const { return Owner().ActiveSelf(); }
    [[nodiscard]] Engine::Transform& Transform() const { return GetTransform(); }
    void SetActiveAndPlay(Engine::Float3 position);

private:
    Engine::Task<> HoldAsync();
};

}  // namespace Quillbarrow::Controllers
