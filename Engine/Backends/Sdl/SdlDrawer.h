#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <vector>

#include "Engine/Backends/Sdl/SdlBakedLooks.h"
#include "Engine/Backends/Sdl/SdlText.h"
#include "Engine/Backends/Sdl/SdlTextures.h"
#include "Engine/Render/DrawList.h"

namespace Quillbarrow::Engine {

class SpriteLibrary;

// Draws a frame's draw list with one SDL renderer: sprites with their tint, flip, fill and
// material effects, and cached text.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, const std::filesystem::path& fontFile);

    void Draw(const DrawList& list, const SpriteLibrary& sprites);

    [[nodiscard]] SdlText& Text() { return _text; }
    [[nodiscard]] SdlTextures& Textures() { return _textures; }
    [[nodiscard]] SdlBakedLooks& Looks() { return _looks; }

private:
    void DrawSprite(const SpriteDraw& draw, const SpriteLibrary& sprites);
    // In software, a copy drawn at the shown size (and turn, when it can be drawn turned):
    // stretching and turning pixels there cost more than drawing the sprite afresh. The draw is
    // adjusted to the copy.
    const SdlTextures::Pair& TexturesFor(SpriteDraw& draw, const SpriteLibrary& sprites);
    // One pass of a texture over the sprite's area, offset in pixels. An opaque texture drawn
    // without translucency is copied without blending, which SDL's software blitter does much
    // faster; every pass sets the blend mode, since the texture is shared.
    void Blit(SDL_Texture* texture, const SpriteDraw& draw, Color color, Float2 offset,
              bool opaque = false);
    void BlitFilled(SDL_Texture* texture, const SpriteDraw& draw, Color color, Float2 offset);

    SDL_Renderer* _renderer;
    SdlTextures _textures;
    SdlBakedLooks _looks;
    SdlText _text;
    std::vector<SDL_Vertex> _vertices;
    bool _software = false;
};

}  // namespace Quillbarrow::Engine
