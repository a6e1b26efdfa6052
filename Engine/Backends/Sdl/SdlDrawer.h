#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <vector>

#include "Engine/Backends/Sdl/SdlBakedLooks.h"
#include "Engine/Backends/Sdl/SdlCoveredCopies.h"
#include "Engine/Backends/Sdl/SdlText.h"
#include "Engine/Backends/Sdl/SdlTextures.h"
#include "Engine/Render/DrawList.h"

namespace Quillbarrow::Engine {

class SpriteLibrary;

// Draws a frame's draw list with one SDL renderer: sprites with their tint, flip, fill and
// material effects, and cached text. In software, copies nothing of which would show are left
// out (SdlCoveredCopies). Commands under a later plain, opaque sprite over the whole target (a
// loading cover) are not even resolved: their sprites are not rasterized.
class SdlDrawer {
public:
    // A target is the surface a software renderer draws into, when the caller holds it: its
    // clear is then written straight into it, which keeps those pixels in the cache for the
    // copies that follow (SDL's own fill streams past it).
    SdlDrawer(SDL_Renderer* renderer, const std::filesystem::path& fontFile,
              SDL_Surface* target = nullptr);

    void Draw(const DrawList& list, const SpriteLibrary& sprites);

    [[nodiscard]] SdlText& Text() { return _text; }
    [[nodiscard]] SdlTextures& Textures() { return _textures; }
    [[nodiscard]] SdlBakedLooks& Looks() { return _looks; }
    // Copies of the last frame left out because nothing of them would show.
    [[nodiscard]] int HiddenCount() const { return _hidden; }
    // Whether such copies are left out (they are unless turned off, to compare).
    void LeaveOutHidden(bool leaveOut) { _leaveOutHidden = leaveOut; }

private:
    // One command of the frame with what it is drawn from.
    struct Resolved {
        SpriteDraw draw;  // as drawn: at the size of its copy
        SdlTextures::Pair* textures = nullptr;
        SdlBakedLooks::Baked* baked = nullptr;
        bool turned = false;  // drawn from a turned copy: the draw takes its size when made
        SdlText::Placed text;
        const TextDraw* label = nullptr;  // set for text
    };

    // The index of the last resolved command that hides everything before it, or 0.
    [[nodiscard]] std::size_t FirstShown(Int2 size, const SpriteLibrary& sprites);
    // Draws the command's image or look into pixels, if not yet done.
    void Make(Resolved& sprite, const SpriteLibrary& sprites);
    [[nodiscard]] Resolved Resolve(const SpriteDraw& shown, const SpriteLibrary& sprites);
    // The copy is the sprite's marked copy, when copies are marked.
    void DrawSprite(const Resolved& sprite, const SdlCoveredCopies::Copy* copy);
    // A large unscaled copy at full colour in pieces: its opaque interior copied without
    // blending, which SDL does much faster, and the parts around it blended.
    bool BlitSplit(SDL_Texture* texture, const SdlCoveredCopies::Copy* copy, Color color);
    // Marks the resolved commands nothing of which would show, when that is known.
    void MarkHidden();
    // The whole frame; written into a known target only where no wide opaque copy paints over.
    void Clear(Color color);
    [[nodiscard]] SdlCoveredCopies::Copy CopyOf(const Resolved& sprite) const;
    [[nodiscard]] SDL_FRect TargetOf(const SpriteDraw& draw, Float2 offset) const;
    // In software, a copy drawn at the shown size (and turn, when it can be drawn turned):
    // stretching and turning pixels there cost more than drawing the sprite afresh. Set turned:
    // the copy, once made, holds the turn, and the draw takes its size.
    SdlTextures::Pair& TexturesFor(const SpriteDraw& draw, const SpriteLibrary& sprites,
                                   bool& turned);
    // One pass of a texture over the sprite's area, offset in pixels. An opaque texture drawn
    // without translucency is copied without blending, which SDL's software blitter does much
    // faster; every pass sets the blend mode, since the texture is shared.
    void Blit(SDL_Texture* texture, const SpriteDraw& draw, Color color, Float2 offset,
              bool opaque = false);
    void BlitFilled(SDL_Texture* texture, const SpriteDraw& draw, Color color, Float2 offset);

    void Fill(const std::vector<SDL_Rect>& rects, SDL_Color color);

    SDL_Renderer* _renderer;
    SDL_Surface* _target;
    SdlTextures _textures;
    SdlBakedLooks _looks;
    SdlText _text;
    std::vector<SDL_Vertex> _vertices;
    std::vector<Resolved> _resolved;
    std::vector<SdlCoveredCopies::Copy> _copies;  // of _resolved, when marked
    SdlCoveredCopies _covered;
    int _hidden = 0;
    bool _software = false;
    bool _leaveOutHidden = true;
    bool _clearOnlyUncovered = false;  // this frame
    std::vector<SDL_Rect> _whole;      // the frame, for a whole clear
};

}  // namespace Quillbarrow::Engine
