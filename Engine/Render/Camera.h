#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Float3.h"
#include "Engine/Render/CameraView.h"

namespace Quillbarrow::Engine {

// An orthographic camera looking down the z axis from its transform's position. Screen points
// are in pixels with the origin at the bottom-left, y up; their z is the distance in front of
// the camera.
class Camera : public Component {
public:
    // The first active and enabled camera in the open scenes, or null.
    [[nodiscard]] static Camera* Main();

    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    [[nodiscard]] Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] Float3 WorldToScreenPoint(Float3 world) const;
    [[nodiscard]] Float3 ScreenToWorldPoint(Float3 screen) const;
    [[nodiscard]] CameraView View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    Color _background = Color::FromBytes(24, 26, 38);
};

}  // namespace Quillbarrow::Engine
