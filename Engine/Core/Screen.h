#pragma once

namespace Quillbarrow::Engine {

// The game's drawable area in pixels (portrait by default). The backend sets it.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }

private:
    int _width = DefaultWidth;
    int _height = DefaultHeight;
};

}  // namespace Quillbarrow::Engine
