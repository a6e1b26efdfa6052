#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillbarrow::Bench::Baseline {

// A texture's pixels as they were handed to SDL_CreateTextureFromSurface.
struct RecordedTexture {
    int width = 0;
    int height = 0;
    int pitch = 0;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    std::vector<std::uint8_t> pixels;
};

// How a texture is drawn, as SDL holds it at the moment of a copy.
struct RecordedLook {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;

    bool operator==(const RecordedLook&) const = default;
};

// One call that puts pixels into the frame: a clear, a copy or a piece of geometry.
struct RecordedCall {
    enum class Kind { Clear, Copy, CopyEx, Geometry };
    Kind kind = Kind::Copy;
    std::shared_ptr<const RecordedTexture> texture;  // null for a clear or untextured geometry
    RecordedLook look;
    SDL_Color clearColor{};
    bool hasSource = false;
    SDL_Rect source{};
    bool hasTarget = false;
    SDL_FRect target{};
    double angle = 0.0;
    bool hasCentre = false;
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

struct RecordedFrame {
    std::vector<RecordedCall> calls;
    int unknownTextures = 0;  // copies of textures made before tracking began, left out
    double drawMicros = 0.0;  // from the start of the first recorded call to the end of the last
};

}  // namespace Quillbarrow::Bench::Baseline
