/*
 * Draws a frame's command list through an SDL renderer. Draw resolves each command to a text
 * label, a baked look or a texture pair, drops what lies under the topmost plain opaque sprite
 * that fills the frame, makes the remaining images, marks hidden copies, clears, and then draws in
 * list order. Later steps read what earlier ones leave in members, such as _resolved, the parallel
 * _copies and the clear mode. On the software renderer positions and sizes are rounded to whole
 * pixels and images may be prepared at their shown size; other renderers leave scaling and turning
 * to SDL.
 */
#include "Engine/Backends/Sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Backends/Sdl/SdlFillShape.h"
#include "Engine/Render/SpriteLibrary.h"

namespace Quillbarrow::Engine {

namespace {

SDL_Color ToSdl(Color color) {
    return {color.Byte(color.r), color.Byte(color.g), color.Byte(color.b), color.Byte(color.a)};
}

void Modulate(SDL_Texture* texture, Color color) {
    const SDL_Color bytes = ToSdl(color);
    SDL_SetTextureColorMod(texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(texture, bytes.a);
}

// Outline passes: the silhouette shifted in eight directions behind the sprite.
constexpr Float2 OutlineDirections[] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                        {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::filesystem::path& fontFile,
                     SDL_Surface* target)
    : _renderer(renderer),
      _target(target && !SDL_MUSTLOCK(target) && target->format->BytesPerPixel == 4 ? target
                                                                                    : nullptr),
      _textures(renderer),
      _looks(renderer),
      _text(renderer, fontFile) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlDrawer::Draw(const DrawList& list, const SpriteLibrary& sprites) {
    // Every command is resolved, so the textures' schedules run as if all were drawn; only
    // what may show is drawn into pixels.
    _resolved.clear();
    for (const DrawCommand& command : list.commands) {
        if (const auto* sprite = std::get_if<SpriteDraw>(&command)) {
            _resolved.push_back(Resolve(*sprite, sprites));
        } else {
            Resolved text;
            text.label = &std::get<TextDraw>(command);
            _resolved.push_back(text);
        }
    }
    const std::size_t first = FirstShown(list.size, sprites);
    _resolved.erase(_resolved.begin(), _resolved.begin() + static_cast<std::ptrdiff_t>(first));
    // Has to come before MarkHidden, which reads the placed text's rectangle and the made images'
    // size and spans.
    for (Resolved& command : _resolved) {
        if (command.label) {
            command.text = _text.Place(*command.label);
        } else {
            Make(command, sprites);
        }
    }
    MarkHidden();
    // MarkHidden starts its count anew, so the commands erased above are added after it.
    _hidden += static_cast<int>(first);
    Clear(list.clearColor);
    for (std::size_t i = 0; i < _resolved.size(); ++i) {
        // Either empty, when nothing was marked, or one entry for each resolved command at the
        // same index.
        if (!_copies.empty() && _copies[i].hidden) {
            continue;
        }
        const Resolved& command = _resolved[i];
        if (command.label) {
            _text.Draw(command.text, command.label->color);
        } else {
            DrawSprite(command, _copies.empty() ? nullptr : &_copies[i]);
        }
    }
    _text.EndFrame();
    _textures.EndFrame();
    _looks.EndFrame();
}

void SdlDrawer::Clear(Color color) {
    SDL_Color clear = ToSdl(color);
    clear.a = 255;
    if (!_target) {
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(_renderer);
        return;
    }
    // When MarkHidden returns early, Uncovered may still hold an earlier frame's rectangles; the
    // flag is false then, and the whole target is filled.
    if (_clearOnlyUncovered) {
        Fill(_covered.Uncovered(), clear);
    } else {
        _whole.assign(1, {0, 0, _target->w, _target->h});
        Fill(_whole, clear);
    }
}

void SdlDrawer::Fill(const std::vector<SDL_Rect>& rects, SDL_Color color) {
    SDL_RenderFlush(_renderer);  // nothing SDL holds back may land after the clear
    const Uint32 pixel = SDL_MapRGBA(_target->format, color.r, color.g, color.b, color.a);
    const SDL_Rect bounds{0, 0, _target->w, _target->h};
    for (const SDL_Rect& rect : rects) {
        SDL_Rect area;
        // Clipped by hand, since these writes bypass SDL and an overhang would land outside the
        // surface.
        if (!SDL_IntersectRect(&rect, &bounds, &area)) {
            continue;
        }
        for (int y = area.y; y < area.y + area.h; ++y) {
            // The pitch counts bytes and may exceed four times the width, so it is added before
            // the cast to pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_target->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * _target->pitch);
            std::fill_n(row + area.x, area.w, pixel);
        }
    }
}

void SdlDrawer::MarkHidden() {
    _copies.clear();
    _hidden = 0;
    _clearOnlyUncovered = false;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    // Covers are judged in target pixels: only where those are the frame's own.
    if (!_software || !_leaveOutHidden || scaleX != 1.0f || scaleY != 1.0f) {
        return;
    }
    SDL_Rect frame;
    SDL_RenderGetViewport(_renderer, &frame);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    // Bars beside a viewport smaller than the output are cleared only by a whole clear.
    _clearOnlyUncovered =
        frame.x == 0 && frame.y == 0 && frame.w == outputWidth && frame.h == outputHeight;
    // Copies are placed relative to the viewport, so the frame starts at zero. Fill counts from
    // the surface's corner; the two agree only for a viewport at the origin, which the flag above
    // demands.
    frame.x = frame.y = 0;
    for (const Resolved& command : _resolved) {
        if (!command.label) {
            _copies.push_back(CopyOf(command));
            continue;
        }
        // Text leaves covers false and spans null: it can be hidden, by its whole rectangle, but
        // hides nothing.
        SdlCoveredCopies::Copy copy;
        const SDL_FRect& at = command.text.target;
        copy.placed = command.text.texture != nullptr;
        copy.rect = {static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.w),
                     static_cast<int>(at.h)};
        _copies.push_back(copy);
    }
    _covered.Mark(_copies, frame);
    _hidden = static_cast<int>(std::count_if(_copies.begin(), _copies.end(),
                                             [](const auto& copy) { return copy.hidden; }));
}

// Describes how a sprite will land, in three grades: not placed, so never judged; placed without
// spans, so hidden only if its whole rectangle is, and hiding nothing; or with spans, where each
// row is judged by its own pixels and the copy may be a cover. The image must have been made
// first.
SdlCoveredCopies::Copy SdlDrawer::CopyOf(const Resolved& sprite) const {
    SdlCoveredCopies::Copy copy;
    const SpriteDraw& draw = sprite.draw;
    SDL_Texture* texture = sprite.baked ? sprite.baked->texture : sprite.textures->image;
    copy.placed = texture && std::lround(draw.rotation) % 360 == 0 && draw.color.a > 0.0f;
    if (!copy.placed) {
        return copy;
    }
    const SDL_FRect target = TargetOf(draw, {});
    copy.rect = {static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                 static_cast<int>(target.h)};
    const bool filled = draw.fill.method != FillMethod::None && draw.fill.amount < 1.0f;
    const bool effects = !sprite.baked && draw.effects.Any();
    if (filled || effects) {
        // Outline passes lie around the sprite; a fill's triangles are not snapped to pixels.
        const int margin = 1 + (effects ? draw.effects.outlineWidth : 0);
        // An outline 2 wide gives a margin of 3, so a 40 by 40 sprite at 10, 10 claims 46 by 46 at
        // 7, 7.
        copy.rect = {copy.rect.x - margin, copy.rect.y - margin, copy.rect.w + 2 * margin,
                     copy.rect.h + 2 * margin};
        return copy;
    }
    const SdlRowSpans& spans = sprite.baked ? sprite.baked->spans : sprite.textures->spans;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Spans describe the image's own pixels, so they hold only when it is copied at exactly its
    // size.
    const bool unscaled = copy.rect.w == width && copy.rect.h == height && spans.Known() &&
                          spans.visible.size() == static_cast<std::size_t>(height);
    if (!unscaled || draw.flipX || draw.flipY) {
        return copy;
    }
    copy.spans = &spans;
    // A baked look has its tint in its pixels and is drawn with white, so draw.color does not
    // count there.
    copy.covers = sprite.baked || ToSdl(draw.color).a == 255;
    return copy;
}

// Searches from the topmost command down for a plain sprite that fills the whole frame with opaque
// pixels, and returns its index, or 0 when there is none. Everything before that index would be
// painted over.
std::size_t SdlDrawer::FirstShown(Int2 size, const SpriteLibrary& sprites) {
    if (!_leaveOutHidden) {
        return 0;
    }
    const auto width = static_cast<float>(size.x);
    const auto height = static_cast<float>(size.y);
    // Stops above index 0, since finding that one would also give 0: three commands try 2, then 1.
    // An empty list tries none.
    for (std::size_t i = _resolved.size(); i-- > 1;) {
        Resolved& command = _resolved[i];
        const SpriteDraw& draw = command.draw;
        // Plain, so never a baked look, and copied straight, as Blit copies an opaque image.
        if (command.label || command.turned || draw.color != Color::White() || draw.effects.Any() ||
            draw.fill.method != FillMethod::None || draw.flipX || draw.flipY ||
            std::lround(draw.rotation) % 360 != 0) {
            continue;
        }
        const SDL_FRect target = TargetOf(draw, {});
        if (target.x > 0.0f || target.y > 0.0f || target.x + target.w < width ||
            target.y + target.h < height) {
            continue;
        }
        // Drawn this frame in any case: its image is not made in vain.
        Make(command, sprites);
        if (command.textures->opaque) {
            return i;
        }
    }
    return 0;
}

void SdlDrawer::Make(Resolved& sprite, const SpriteLibrary& sprites) {
    if (sprite.baked) {
        _looks.Make(*sprite.baked, sprite.draw, sprites);
        return;
    }
    _textures.Make(*sprite.textures, sprites);
    if (sprite.turned) {
        // The turn is now in the pixels, so the draw must not turn them again. It takes the turned
        // image's size around the same centre.
        sprite.draw.rotation = 0.0f;
        sprite.draw.size = {static_cast<float>(sprite.textures->width),
                            static_cast<float>(sprite.textures->height)};
        sprite.turned = false;
    }
}

SdlDrawer::Resolved SdlDrawer::Resolve(const SpriteDraw& shown, const SpriteLibrary& sprites) {
    Resolved resolved;
    resolved.draw = shown;
    if (_software) {
        if (SdlBakedLooks::Baked* baked = _looks.Find(shown, sprites)) {
            const auto margin = static_cast<float>(baked->margin);
            // Rounded before the margin is added: 40.4 by 60 with a margin of 3 becomes 46 by 66.
            resolved.draw.size = {std::round(shown.size.x) + 2.0f * margin,
                                  std::round(shown.size.y) + 2.0f * margin};
            resolved.baked = baked;
            return resolved;
        }
    }
    resolved.textures = &TexturesFor(shown, sprites, resolved.turned);
    return resolved;
}

// Chooses between the sprite's own image, which SDL scales if need be, and a copy made at the
// shown size. Sized copies are for the software renderer and sides of 1 to 1024 pixels; a sprite
// 1500 wide uses its own image.
SdlTextures::Pair& SdlDrawer::TexturesFor(const SpriteDraw& draw, const SpriteLibrary& sprites,
                                          bool& turned) {
    turned = false;
    constexpr int MaxSized = 1024;
    const auto width = static_cast<int>(std::lround(draw.size.x));
    const auto height = static_cast<int>(std::lround(draw.size.y));
    if (!_software || width < 1 || height < 1 || width > MaxSized || height > MaxSized) {
        return _textures.Get(draw.sprite, sprites);
    }
    const auto degrees = static_cast<int>(std::lround(draw.rotation));
    // Fills are cut from the unturned image, and a flip must come before the turn.
    const bool turn =
        degrees % 360 != 0 && draw.fill.method == FillMethod::None && !draw.flipX && !draw.flipY;
    // The sprite's own image is drawn only when it is shown at its own size.
    const Int2 native = sprites.PixelSize(draw.sprite ? draw.sprite : sprites.White().Id());
    if (!turn && width == native.x && height == native.y) {
        return _textures.Get(draw.sprite, sprites);
    }
    bool standIn = false;
    SdlTextures::Pair& copy =
        _textures.GetSized(draw.sprite, sprites, width, height, turn ? degrees : 0, standIn);
    turned = turn && !standIn;
    return copy;
}

void SdlDrawer::DrawSprite(const Resolved& sprite, const SdlCoveredCopies::Copy* copy) {
    const SpriteDraw& draw = sprite.draw;
    if (sprite.baked) {
        // An opaque look is copied whole without blending by Blit, so splitting is tried only for
        // the others.
        if (!sprite.baked->opaque && BlitSplit(sprite.baked->texture, copy, Color::White())) {
            return;
        }
        Blit(sprite.baked->texture, draw, Color::White(), {}, sprite.baked->opaque);
        return;
    }
    SdlTextures::Pair& textures = *sprite.textures;
    if (!textures.image || draw.color.a <= 0.0f) {
        return;
    }
    const DrawEffects& effects = draw.effects;
    if (effects.outlineAlpha > 0.0f) {
        // Scaled by the draw's alpha too, so the outline fades with its sprite: 1 times 0.5 times
        // 0.5 gives 0.25.
        const Color outline = effects.outlineColor.WithAlpha(effects.outlineColor.a *
                                                             effects.outlineAlpha * draw.color.a);
        for (Float2 direction : OutlineDirections) {
            Blit(_textures.Silhouette(textures), draw, outline,
                 direction * static_cast<float>(effects.outlineWidth));
        }
    }
    if (textures.opaque || !BlitSplit(textures.image, copy, draw.color)) {
        Blit(textures.image, draw, draw.color, {}, textures.opaque);
    }
    // Each tint is blended over the ones before it, so the hit tint ends on top.
    for (const DrawEffects::Tint* tint : {&effects.overlay, &effects.flash, &effects.hit}) {
        if (tint->amount > 0.0f) {
            Blit(_textures.Silhouette(textures), draw,
                 tint->color.WithAlpha(tint->amount * draw.color.a), {});
        }
    }
}

void SdlDrawer::Blit(SDL_Texture* texture, const SpriteDraw& draw, Color color, Float2 offset,
                     bool opaque) {
    if (draw.fill.method != FillMethod::None && draw.fill.amount < 1.0f) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        BlitFilled(texture, draw, color, offset);
        return;
    }
    Modulate(texture, color);
    // Turned or flipped copies go through SDL's rotation, which masks rather than copies.
    const bool solid = opaque && ToSdl(color).a == 255 && !draw.flipX && !draw.flipY &&
                       std::lround(draw.rotation) % 360 == 0;
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect target = TargetOf(draw, offset);
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_renderer, texture, nullptr, &target, draw.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// Copies an unscaled image in pieces, so that its large opaque interior skips blending and only
// the rim around it is blended. Returns false with nothing drawn when the copy is no cover, is
// tinted, or has too small an interior; the caller then has to use Blit.
bool SdlDrawer::BlitSplit(SDL_Texture* texture, const SdlCoveredCopies::Copy* copy, Color color) {
    constexpr int MinInterior = 128 * 128;
    if (!copy || !copy->covers || !copy->spans || !(color == Color::White())) {
        return false;
    }
    const SdlRowSpans::Box& in = copy->spans->interior;
    // An interior of 200 by 80 is 16000 pixels, under 16384, and is not worth a split; 200 by 100
    // is.
    if (in.width * in.height < MinInterior) {
        return false;
    }
    Modulate(texture, color);
    const SDL_Rect& at = copy->rect;
    const auto piece = [&](int x, int y, int width, int height, SDL_BlendMode mode) {
        if (width <= 0 || height <= 0) {
            return;
        }
        SDL_SetTextureBlendMode(texture, mode);
        const SDL_Rect source{x, y, width, height};
        const SDL_FRect target{static_cast<float>(at.x + x), static_cast<float>(at.y + y),
                               static_cast<float>(width), static_cast<float>(height)};
        SDL_RenderCopyF(_renderer, texture, &source, &target);
    };
    const int right = in.x + in.width;
    const int below = in.y + in.height;
    // The pieces tile the image without overlap, since a half-transparent pixel blended twice
    // would come out too dense. For 300 by 200 with an interior of 260 by 180 at 20, 10, the top
    // and bottom strips are 300 by 10 and the side strips 20 by 180.
    piece(0, 0, at.w, in.y, SDL_BLENDMODE_BLEND);
    piece(0, in.y, in.x, in.height, SDL_BLENDMODE_BLEND);
    piece(in.x, in.y, in.width, in.height, SDL_BLENDMODE_NONE);
    piece(right, in.y, at.w - right, in.height, SDL_BLENDMODE_BLEND);
    piece(0, below, at.w, at.h - below, SDL_BLENDMODE_BLEND);
    return true;
}

SDL_FRect SdlDrawer::TargetOf(const SpriteDraw& draw, Float2 offset) const {
    // The centre becomes a top-left corner. On the software renderer a centre at 100.3 and a width
    // of 41 give 79.8, rounded to 80.
    SDL_FRect target{draw.center.x - draw.size.x * 0.5f + offset.x,
                     draw.center.y - draw.size.y * 0.5f + offset.y, draw.size.x, draw.size.y};
    if (_software) {
        // Whole pixels, matching the copy drawn at this size, keep the blit unscaled.
        target = {std::round(target.x), std::round(target.y), std::round(target.w),
                  std::round(target.h)};
    }
    return target;
}

void SdlDrawer::BlitFilled(SDL_Texture* texture, const SpriteDraw& draw, Color color,
                           Float2 offset) {
    const std::vector<Float2> fan = SdlFillShape::Fan(draw.fill);
    const float radians = draw.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const SDL_Color tint = ToSdl(color);
    auto vertex = [&](Float2 unit) {
        const Float2 local{(unit.x - 0.5f) * draw.size.x, (unit.y - 0.5f) * draw.size.y};
        // The turn is about the sprite's centre. The offset is added after it, so an outline pass
        // shifts in screen directions even on a turned sprite.
        const Float2 placed{local.x * c - local.y * s, local.x * s + local.y * c};
        const SDL_FPoint position{draw.center.x + placed.x + offset.x,
                                  draw.center.y + placed.y + offset.y};
        // A flip mirrors only the image; the fill's shape stays where it is.
        const SDL_FPoint uv{draw.flipX ? 1.0f - unit.x : unit.x,
                            draw.flipY ? 1.0f - unit.y : unit.y};
        return SDL_Vertex{position, tint, uv};
    };
    _vertices.clear();
    // The triangles share the fan's first point: five points give three triangles, fewer than
    // three points give none.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        _vertices.push_back(vertex(fan[0]));
        _vertices.push_back(vertex(fan[i]));
        _vertices.push_back(vertex(fan[i + 1]));
    }
    // The tint is in the vertices, so the texture's own modulation goes back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       nullptr, 0);
}

}  // namespace Quillbarrow::Engine
