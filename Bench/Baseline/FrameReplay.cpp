/*
 * Replays recorded calls through SDL's software renderer into a surface the object owns. DrawCall
 * clears, draws geometry or passes the call to Copy; a textured call gets its texture from Looked,
 * which finds or makes it through TextureOf. The texture map is the shared state: it keeps each
 * SDL texture with the look last set on it, so looks carry over from call to call and from frame
 * to frame.
 */
#include "Bench/Baseline/FrameReplay.h"

#include <stdexcept>
#include <string>

namespace Quillbarrow::Bench::Baseline {

FrameReplay::FrameReplay(int width, int height)
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    if (!_renderer) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        // SDL_FreeSurface accepts null, which covers a surface that could not be made.
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("replay: ") + SDL_GetError());
    }
}

FrameReplay::~FrameReplay() {
    // Textures go before their renderer: SDL_DestroyRenderer frees the ones it still has, which
    // would leave dangling pointers in the map.
    for (auto& [recorded, texture] : _textures) {
        SDL_DestroyTexture(texture.texture);
    }
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void FrameReplay::Prepare(const RecordedFrame& frame) {
    for (const RecordedCall& call : frame.calls) {
        if (call.texture) {
            TextureOf(call);
        }
    }
}

FrameReplay::Texture& FrameReplay::TextureOf(const RecordedCall& call) {
    // The key is the recording's address, so calls sharing a RecordedTexture share one SDL
    // texture. The map does not keep the recording alive; the caller must, or a later one at the
    // same address would match the old entry.
    const RecordedTexture* recorded = call.texture.get();
    auto it = _textures.find(recorded);
    if (it != _textures.end()) {
        return it->second;
    }
    // This surface borrows the recorded pixels; creating the texture copies them, so the surface
    // can be freed straight after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(recorded->pixels.data()), recorded->width, recorded->height,
        SDL_BITSPERPIXEL(recorded->format), recorded->pitch, recorded->format);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    SDL_FreeSurface(surface);
    if (!texture) {
        throw std::runtime_error(std::string("replay: ") + SDL_GetError());
    }
    Texture made{texture, {}};
    // SDL chooses a new texture's blend mode from the pixel format, and it can differ from
    // RecordedLook's default. Starting from the real values keeps Looked from skipping a change
    // that is needed.
    SDL_GetTextureColorMod(texture, &made.look.r, &made.look.g, &made.look.b);
    SDL_GetTextureAlphaMod(texture, &made.look.a);
    SDL_GetTextureBlendMode(texture, &made.look.blend);
    SDL_GetTextureScaleMode(texture, &made.look.scale);
    return _textures.emplace(recorded, made).first->second;
}

void FrameReplay::Draw(const RecordedFrame& frame) {
    for (const RecordedCall& call : frame.calls) {
        DrawCall(call);
    }
    // SDL may queue draw calls, so the surface is complete only after a flush. Callers that use
    // DrawCall directly call Flush themselves.
    SDL_RenderFlush(_renderer);
}

void FrameReplay::DrawCall(const RecordedCall& call) {
    switch (call.kind) {
        case RecordedCall::Kind::Clear:
            SDL_SetRenderDrawColor(_renderer, call.clearColor.r, call.clearColor.g,
                                   call.clearColor.b, call.clearColor.a);
            SDL_RenderClear(_renderer);
            break;
        case RecordedCall::Kind::Geometry:
            // With null indices SDL takes the vertices in order, three to a triangle.
            SDL_RenderGeometry(_renderer, call.texture ? Looked(call) : nullptr,
                               call.vertices.data(), static_cast<int>(call.vertices.size()),
                               call.indices.empty() ? nullptr : call.indices.data(),
                               static_cast<int>(call.indices.size()));
            break;
        default:
            Copy(call);
            break;
    }
}

void FrameReplay::Flush() {
    SDL_RenderFlush(_renderer);
}

SDL_Texture* FrameReplay::Looked(const RecordedCall& call) {
    Texture& texture = TextureOf(call);
    // Only what differs from the texture's last look is set, as a careful program would.
    const RecordedLook& look = call.look;
    if (!(look == texture.look)) {
        SDL_SetTextureColorMod(texture.texture, look.r, look.g, look.b);
        SDL_SetTextureAlphaMod(texture.texture, look.a);
        SDL_SetTextureBlendMode(texture.texture, look.blend);
        SDL_SetTextureScaleMode(texture.texture, look.scale);
        texture.look = look;
    }
    return texture.texture;
}

void FrameReplay::Copy(const RecordedCall& call) {
    SDL_Texture* texture = Looked(call);
    // Null means the whole texture for the source and the whole surface for the target.
    const SDL_Rect* source = call.hasSource ? &call.source : nullptr;
    const SDL_FRect* target = call.hasTarget ? &call.target : nullptr;
    if (call.kind == RecordedCall::Kind::Copy) {
        SDL_RenderCopyF(_renderer, texture, source, target);
    } else {
        SDL_RenderCopyExF(_renderer, texture, source, target, call.angle,
                          call.hasCentre ? &call.centre : nullptr, call.flip);
    }
}

}  // namespace Quillbarrow::Bench::Baseline
