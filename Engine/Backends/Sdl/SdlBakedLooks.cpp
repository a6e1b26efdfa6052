/*
 * Caches sprites with their colour, tints and outline already worked into the pixels, one texture
 * for each distinct look. Find looks up a draw and may mark its look as pending; Make then
 * rasterizes, bakes and uploads it. EndFrame advances the frame counter, resets the bake budget
 * and drops looks unused for too long. It has to run once a frame: without it no look counts as
 * seen in an earlier frame, and nothing is ever baked.
 */
#include "Engine/Backends/Sdl/SdlBakedLooks.h"

#include <algorithm>
#include <cmath>

#include "Engine/Backends/Sdl/SdlTextures.h"

namespace Quillbarrow::Engine {

namespace {

constexpr std::uint64_t KeepUnusedFrames = 120;
constexpr int MaxBakedSide = 512;

std::uint32_t Bytes(Color c) {
    return PixelImage::Pack(c.Byte(c.r), c.Byte(c.g), c.Byte(c.b), c.Byte(c.a));
}

// Rounds to 256 steps, so amounts too close to tell apart share one baked look: 0.5 becomes 128.
std::uint32_t Amount(float amount) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(amount, 0.0f, 1.0f) * 255.0f));
}

// Everything that changes the baked pixels.
std::vector<std::uint32_t> KeyOf(const SpriteDraw& draw, int width, int height) {
    const DrawEffects& e = draw.effects;
    return {draw.sprite,
            static_cast<std::uint32_t>(width),
            static_cast<std::uint32_t>(height),
            Bytes(draw.color),
            Bytes(e.overlay.color),
            Amount(e.overlay.amount),
            Bytes(e.flash.color),
            Amount(e.flash.amount),
            Bytes(e.hit.color),
            Amount(e.hit.amount),
            Bytes(e.outlineColor),
            Amount(e.outlineAlpha),
            static_cast<std::uint32_t>(e.outlineWidth)};
}

// Colour with straight alpha, each part in [0, 1]; the colour is not multiplied by alpha.
struct Rgba {
    float r, g, b, a;
};

Rgba Unpack(std::uint32_t p) {
    return {PixelImage::Red(p) / 255.0f, PixelImage::Green(p) / 255.0f,
            PixelImage::Blue(p) / 255.0f, PixelImage::Alpha(p) / 255.0f};
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The largest sprite alpha within the outline's reach of a pixel of the baked image.
float Dilated(const PixelImage& sprite, int x, int y, int margin) {
    float best = 0.0f;
    // Compares squared distances, which makes the reach round: with a margin of 2 the limit is 4,
    // so offset (1, 1) counts with 2 and (2, 1) does not with 5.
    const int reach2 = margin * margin;
    for (int dy = -margin; dy <= margin; ++dy) {
        const int sy = y + dy;
        if (sy < 0 || sy >= sprite.height) {
            continue;
        }
        for (int dx = -margin; dx <= margin; ++dx) {
            const int sx = x + dx;
            if (sx < 0 || sx >= sprite.width || dx * dx + dy * dy > reach2) {
                continue;
            }
            best = std::max(best, PixelImage::Alpha(sprite.At(sx, sy)) / 255.0f);
        }
    }
    return best;
}

}  // namespace

SdlBakedLooks::~SdlBakedLooks() {
    for (auto& [key, look] : _looks) {
        SDL_DestroyTexture(look.baked.texture);
    }
}

// The result is larger than the sprite by the margin on each side, leaving room for the outline.
PixelImage SdlBakedLooks::Bake(const PixelImage& sprite, const SpriteDraw& draw, int margin) {
    const DrawEffects& e = draw.effects;
    PixelImage baked(sprite.width + 2 * margin, sprite.height + 2 * margin);
    // Applied in this order, so a later tint covers an earlier one: a hit of amount 1 hides both
    // overlay and flash.
    const DrawEffects::Tint* tints[] = {&e.overlay, &e.flash, &e.hit};
    const float outlineAlpha = e.outlineColor.a * e.outlineAlpha * draw.color.a;
    for (int y = 0; y < baked.height; ++y) {
        for (int x = 0; x < baked.width; ++x) {
            // Back to sprite coordinates; these are negative in the left and top margins, where
            // the sprite counts as transparent.
            const int sx = x - margin;
            const int sy = y - margin;
            const bool inside = sx >= 0 && sy >= 0 && sx < sprite.width && sy < sprite.height;
            Rgba s = inside ? Unpack(sprite.At(sx, sy)) : Rgba{0, 0, 0, 0};
            s = {s.r * draw.color.r, s.g * draw.color.g, s.b * draw.color.b, s.a * draw.color.a};
            for (const DrawEffects::Tint* tint : tints) {
                const float t = std::clamp(tint->amount, 0.0f, 1.0f);
                if (t > 0.0f && s.a > 0.0f) {
                    // Moves the colour towards the tint and leaves alpha alone, so the shape is
                    // kept: 0.2 tinted towards 1 by 0.5 becomes 0.6.
                    s.r += (tint->color.r - s.r) * t;
                    s.g += (tint->color.g - s.g) * t;
                    s.b += (tint->color.b - s.b) * t;
                }
            }
            // The outline lies behind the sprite: the sprite is laid over it.
            const float o = margin > 0 ? Dilated(sprite, sx, sy, margin) * outlineAlpha : 0.0f;
            // The outline shows only through what the sprite leaves uncovered: sprite alpha 0.5
            // over a full outline gives 0.5 + 1 * 0.5 = 1.
            const float a = s.a + o * (1.0f - s.a);
            Rgba out{0, 0, 0, a};
            // Dividing by the combined alpha gives straight colour again, and the test avoids
            // dividing by zero for empty pixels.
            if (a > 0.0f) {
                out.r = (s.r * s.a + e.outlineColor.r * o * (1.0f - s.a)) / a;
                out.g = (s.g * s.a + e.outlineColor.g * o * (1.0f - s.a)) / a;
                out.b = (s.b * s.a + e.outlineColor.b * o * (1.0f - s.a)) / a;
            }
            baked.At(x, y) =
                PixelImage::Pack(ToByte(out.r), ToByte(out.g), ToByte(out.b), ToByte(out.a));
        }
    }
    return baked;
}

// Returns null when the draw has no baked look to use. A returned look may still be pending,
// without a texture, until Make has run on it.
SdlBakedLooks::Baked* SdlBakedLooks::Find(const SpriteDraw& draw, const SpriteLibrary& sprites) {
    const bool plain = draw.color == Color::White() && !draw.effects.Any();
    const auto width = static_cast<int>(std::lround(draw.size.x));
    const auto height = static_cast<int>(std::lround(draw.size.y));
    // Plain draws gain nothing from baking, and fills, flips and turns are not part of the key.
    // Rotation is rounded to whole degrees, so 0.4 or 360 counts as upright.
    if (plain || draw.fill.method != FillMethod::None || draw.flipX || draw.flipY ||
        std::lround(draw.rotation) % 360 != 0 || width < 1 || height < 1 || width > MaxBakedSide ||
        height > MaxBakedSide || draw.color.a <= 0.0f) {
        return nullptr;
    }
    const Key key = KeyOf(draw, width, height);
    auto it = _looks.find(key);
    if (it == _looks.end()) {
        // A new look records the current frame as first seen, so its first draw returns null
        // below.
        it = _looks.emplace(key, Look{{}, _frame, _frame}).first;
    }
    Look& look = it->second;
    look.lastUsed = _frame;
    if (!look.baked.texture && !look.baked.pending) {
        // Only a look drawn again in a later frame is worth baking.
        if (look.firstSeen == _frame || _bakedThisFrame >= MaxBakesPerFrame) {
            return nullptr;
        }
        ++_bakedThisFrame;
        if (!sprites.Contains(draw.sprite ? draw.sprite : sprites.White().Id())) {
            return nullptr;  // an empty image has no look
        }
        look.baked.pending = true;
        // Without a visible outline the margin is 0, which also skips the costly search around
        // each pixel.
        look.baked.margin = draw.effects.outlineAlpha > 0.0f ? draw.effects.outlineWidth : 0;
    }
    return look.baked.texture || look.baked.pending ? &look.baked : nullptr;
}

// Does nothing unless Find marked the look as pending, so a finished look is not baked twice.
void SdlBakedLooks::Make(Baked& baked, const SpriteDraw& draw, const SpriteLibrary& sprites) {
    if (!baked.pending) {
        return;
    }
    // The drawn size includes the outline: at 40 wide with a margin of 2, the sprite is rasterized
    // at 36 and Bake adds the 4 back.
    const auto width = static_cast<int>(std::lround(draw.size.x)) - 2 * baked.margin;
    const auto height = static_cast<int>(std::lround(draw.size.y)) - 2 * baked.margin;
    const PixelImage sprite =
        sprites.RasterizeAt(draw.sprite ? draw.sprite : sprites.White().Id(), width, height);
    const PixelImage image = Bake(sprite, draw, baked.margin);
    baked = {SdlTextures::CreateBlended(_renderer, image.pixels.data(), image.width, image.height),
             baked.margin, SdlTextures::IsOpaque(image.pixels), SdlRowSpans::Of(image)};
}

// Counts finished textures only, not looks merely seen or pending.
std::size_t SdlBakedLooks::BakedCount() const {
    return static_cast<std::size_t>(
        std::count_if(_looks.begin(), _looks.end(),
                      [](const auto& entry) { return entry.second.baked.texture; }));
}

void SdlBakedLooks::EndFrame() {
    ++_frame;
    _bakedThisFrame = 0;
    for (auto it = _looks.begin(); it != _looks.end();) {
        // A look last used in frame 10 survives until the counter reaches 131, as 121 is the first
        // gap above 120.
        if (_frame - it->second.lastUsed > KeepUnusedFrames) {
            SDL_DestroyTexture(it->second.baked.texture);
            // Erasing returns the next entry, so the loop advances by itself only when it keeps
            // one.
            it = _looks.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Quillbarrow::Engine
