#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Backends/Sdl/SdlRowSpans.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteLibrary.h"

namespace Quillbarrow::Engine {

// For the software renderer: a sprite drawn with a tint or material effects costs one slow,
// modulated pass per effect (an outline eight of them). A look that stays the same from one frame
// to the next (a card's level colour, a highlighted chain) is baked once into one texture that
// includes the tint, the overlays and the outline, and is then drawn with a single plain copy.
// Looks that change every frame (a fading flash) are never baked; baked looks not drawn for a
// while are freed. A few looks are baked a frame at most, so a frame where many looks settle at
// once (a chain lit up, a new wave walking in) does not stall; the rest are drawn the ordinary
// way until their turn.
class SdlBakedLooks {
public:
    static constexpr int MaxBakesPerFrame = 2;

    struct Baked {
        SDL_Texture* texture = nullptr;
        int margin = 0;  // pixels of outline around the sprite on each side
        bool opaque = false;
        SdlRowSpans spans;     // of the baked image
        bool pending = false;  // due, not yet baked: Make bakes it
    };

    explicit SdlBakedLooks(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlBakedLooks();
    SdlBakedLooks(const SdlBakedLooks&) = delete;
    SdlBakedLooks& operator=(const SdlBakedLooks&) = delete;

    // The baked texture of the draw at its whole-pixel size, or null when it is to be drawn the
    // ordinary way (not a steady look yet, turned, flipped or partly filled).
    // A look due for baking is returned pending, and baked by Make once it is known to show.
    Baked* Find(const SpriteDraw& draw, const SpriteLibrary& sprites);
    // The draw as it copies the baked look: its size includes the margin.
    void Make(Baked& baked, const SpriteDraw& draw, const SpriteLibrary& sprites);
    void EndFrame();
    [[nodiscard]] std::size_t BakedCount() const;

    // The look's pixels, straight alpha, 0xRRGGBBAA: tint, overlays in order, then the outline
    // behind the sprite.
    [[nodiscard]] static PixelImage Bake(const PixelImage& sprite, const SpriteDraw& draw,
                                         int margin);

private:
    using Key = std::vector<std::uint32_t>;
    struct Look {
        Baked baked;
        std::uint64_t lastUsed = 0;
        std::uint64_t firstSeen = 0;
    };

    SDL_Renderer* _renderer;
    std::map<Key, Look> _looks;
    std::uint64_t _frame = 1;
    int _bakedThisFrame = 0;
};

}  // namespace Quillbarrow::Engine
