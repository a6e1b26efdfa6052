#pragma once

#include "Engine/Math/Float3.h"

namespace Quillbarrow::Engine {
class Camera;
class RectTransform;
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::Tutorials {

// Where the world finger stands to point at something: its art is one unit tall with the tip at
// the bottom, so it stands half a unit above the point.
class FingerPointer {
public:
    static constexpr float TipOffset = 0.5f;

    [[nodiscard]] static Engine::Float3 Above(Engine::Float3 world) {
        return {world.x, world.y + TipOffset, 0.0f};
    }
    // The world point under the centre of a screen-space rectangle, through the camera; false
    // when there is no camera or no rectangle.
    [[nodiscard]] static bool WorldCentre(const Engine::Camera* camera,
                                          const Engine::RectTransform* rect, Engine::Float3& out);
};

}  // namespace Quillbarrow::Tutorials
