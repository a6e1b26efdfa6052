/*
 * Converts the centre of a UI rectangle into a point on the world's z = 0 plane.
 */
#include "Scripts/Concretes/Tutorials/FingerPointer.h"

#include "Engine/Render/Camera.h"
#include "Engine/Ui/RectTransform.h"

namespace Quillbarrow::Tutorials {

bool FingerPointer::WorldCentre(const Engine::Camera* camera, const Engine::RectTransform* rect,
                                Engine::Float3& out) {
    if (!camera || !rect) {
        return false;
    }
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre.
    const auto corners = rect->WorldCorners();
    const float x = (corners[0].x + corners[2].x) * 0.5f;
    const float y = (corners[0].y + corners[2].y) * 0.5f;
    // The distance from the camera to the plane z = 0: a camera at z = -10 gives 10.
    const float depth = -camera->GetTransform().Position().z;
    out = camera->ScreenToWorldPoint({x, y, depth});
    out.z = 0.0f;
    return true;
}

}  // namespace Quillbarrow::Tutorials
