#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <vector>

#include "Bench/Baseline/RecordedFrame.h"

namespace Quillbarrow::Bench::Baseline {

// Recorded frames drawn again by SDL alone: an ARGB surface of the game's size, the software
// renderer, the textures made once from their recorded pixels, and the recorded calls issued
// in order. No engine code runs here; it is the floor the game's software frame is set beside.
class FrameReplay {
public:
    FrameReplay(int width, int height);
    ~FrameReplay();
    FrameReplay(const FrameReplay&) = delete;
    FrameReplay& operator=(const FrameReplay&) = delete;

    // Makes the frame's textures up front, so Draw times the drawing alone.
    void Prepare(const RecordedFrame& frame);
    void Draw(const RecordedFrame& frame);
    void DrawCall(const RecordedCall& call);
    void Flush();
    [[nodiscard]] SDL_Surface* Surface() const { return _surface; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        RecordedLook look;
    };
    Texture& TextureOf(const RecordedCall& call);
    // The call's texture with the look it was drawn with.
    SDL_Texture* Looked(const RecordedCall& call);
    void Copy(const RecordedCall& call);

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::map<const RecordedTexture*, Texture> _textures;
};

}  // namespace Quillbarrow::Bench::Baseline
