/*
 * Keeps texture pixels and a list of draw calls in one process-wide state, filled by wrappers the
 * linker puts in place of SDL's functions. While tracking, making a texture stores a copy of its
 * pixels and an update replaces that copy; while recording, a clear, copy or geometry call adds an
 * entry that shares the copy current at that moment. Tracking has to start before the textures are
 * made, since a draw with an unknown texture is counted but not listed. The state is shared
 * without a lock, so the wrapped calls and the recorder's methods belong on one thread.
 */
#include "Bench/Support/SdlCallRecorder.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Quillbarrow::Bench {

namespace {

using Baseline::RecordedCall;
using Baseline::RecordedLook;
using Baseline::RecordedTexture;

struct Recorder {
    bool tracking = false;
    bool recording = false;
    // Keyed by address, with the pixels shared: a recorded call keeps its pixels alive after the
    // texture is destroyed or the map is cleared.
    std::unordered_map<const SDL_Texture*, std::shared_ptr<const RecordedTexture>> textures;
    Baseline::RecordedFrame frame;
    // Empty until the frame's first recorded call; Stamp measures from it.
    std::optional<std::chrono::steady_clock::time_point> firstCall;
};

// Built on first use, so a wrapped call finds it ready however early it comes.
Recorder& State() {
    static Recorder recorder;
    return recorder;
}

// Copies whole rows with their padding, pitch times height, so the pitch stored beside them stays
// right: a pitch of 40 and 3 rows make 120 bytes.
std::shared_ptr<const RecordedTexture> Capture(SDL_Surface* surface) {
    auto texture = std::make_shared<RecordedTexture>();
    texture->width = surface->w;
    texture->height = surface->h;
    texture->pitch = surface->pitch;
    texture->format = surface->format->format;
    // SDL allows the pixels of such a surface to be read only between lock and unlock.
    const bool lock = SDL_MUSTLOCK(surface);
    if (lock) {
        SDL_LockSurface(surface);
    }
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    texture->pixels.assign(pixels, pixels + static_cast<std::size_t>(surface->pitch) * surface->h);
    if (lock) {
        SDL_UnlockSurface(surface);
    }
    return texture;
}

// Read at each call, because the game may change a texture's colour, alpha or blending between two
// draws of one frame.
RecordedLook LookOf(SDL_Texture* texture) {
    RecordedLook look;
    SDL_GetTextureColorMod(texture, &look.r, &look.g, &look.b);
    SDL_GetTextureAlphaMod(texture, &look.a);
    SDL_GetTextureBlendMode(texture, &look.blend);
    SDL_GetTextureScaleMode(texture, &look.scale);
    return look;
}

// A call on a texture, or null when not recording or the texture's pixels are not known.
RecordedCall* Record(RecordedCall::Kind kind, SDL_Texture* texture) {
    Recorder& recorder = State();
    if (!recorder.recording) {
        return nullptr;
    }
    // Set before the texture is looked up, so a draw with an unknown texture starts the frame's
    // time as well.
    if (!recorder.firstCall) {
        recorder.firstCall = std::chrono::steady_clock::now();
    }
    RecordedCall call;
    call.kind = kind;
    // A null texture is a valid case, a clear or untextured geometry, and is recorded with no
    // pixels or look.
    if (texture) {
        const auto found = recorder.textures.find(texture);
        if (found == recorder.textures.end()) {
            ++recorder.frame.unknownTextures;
            return nullptr;
        }
        call.texture = found->second;
        call.look = LookOf(texture);
    }
    recorder.frame.calls.push_back(std::move(call));
    // Points into the vector and holds only until the next call is added, so the wrappers fill it
    // in at once.
    return &recorder.frame.calls.back();
}

// Called as a recorded call returns: the frame's drawing has lasted until now.
int Stamp(int result) {
    Recorder& recorder = State();
    if (recorder.recording && recorder.firstCall) {
        // Overwritten at each return, so the last one stands: returns 50 and 120 microseconds
        // after the first call leave 120. Time spent between the calls is included.
        recorder.frame.drawMicros = std::chrono::duration<double, std::micro>(
                                        std::chrono::steady_clock::now() - *recorder.firstCall)
                                        .count();
    }
    return result;
}

// In SDL a null rectangle means the whole texture or the whole target, so the flags keep null
// apart from a rectangle of zeros.
void Place(RecordedCall& call, const SDL_Rect* source, const SDL_FRect* target) {
    call.hasSource = source != nullptr;
    call.source = source ? *source : SDL_Rect{};
    call.hasTarget = target != nullptr;
    call.target = target ? *target : SDL_FRect{};
}

}  // namespace

// Switching off forgets the textures, but frames already handed out keep their own share of the
// pixels.
void SdlCallRecorder::Track(bool on) {
    State().tracking = on;
    if (!on) {
        State().textures.clear();
    }
}

// Drops whatever an unfinished frame had gathered and clears the start time, so the new frame is
// timed from its own first call.
void SdlCallRecorder::StartFrame() {
    State().frame = {};
    State().firstCall.reset();
    State().recording = true;
}

// Moves the calls out without copying them and leaves an empty frame behind.
Baseline::RecordedFrame SdlCallRecorder::EndFrame() {
    State().recording = false;
    return std::exchange(State().frame, {});
}

}  // namespace Quillbarrow::Bench

// The wrapped SDL calls (-Wl,--wrap=NAME): the game's calls come here, SDL's own go to __real_.
extern "C" {

SDL_Texture* __real_SDL_CreateTextureFromSurface(SDL_Renderer*, SDL_Surface*);
SDL_Texture* __real_SDL_CreateTexture(SDL_Renderer*, Uint32, int, int, int);
int __real_SDL_UpdateTexture(SDL_Texture*, const SDL_Rect*, const void*, int);
void __real_SDL_DestroyTexture(SDL_Texture*);
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderCopyExF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                             const SDL_FPoint*, SDL_RendererFlip);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);

SDL_Texture* __wrap_SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = __real_SDL_CreateTextureFromSurface(renderer, surface);
    auto& recorder = Quillbarrow::Bench::State();
    if (texture && surface && recorder.tracking) {
        // Copied now, as the caller may free or change the surface once this returns.
        recorder.textures[texture] = Quillbarrow::Bench::Capture(surface);
    }
    return texture;
}

SDL_Texture* __wrap_SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int width,
                                      int height) {
    SDL_Texture* texture = __real_SDL_CreateTexture(renderer, format, access, width, height);
    auto& recorder = Quillbarrow::Bench::State();
    if (texture && recorder.tracking) {
        // There is no source to copy, so the record starts as zeros with rows packed tight: 16
        // pixels of 4 bytes give a pitch of 64, and 8 such rows take 512 bytes.
        auto recorded = std::make_shared<Quillbarrow::Bench::Baseline::RecordedTexture>();
        recorded->width = width;
        recorded->height = height;
        recorded->pitch = width * SDL_BYTESPERPIXEL(format);
        recorded->format = format;
        recorded->pixels.assign(static_cast<std::size_t>(recorded->pitch) * height, 0);
        recorder.textures[texture] = std::move(recorded);
    }
    return texture;
}

// The pixels are copied into a new record: calls already recorded keep the pixels they drew.
int __wrap_SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels,
                             int pitch) {
    auto& recorder = Quillbarrow::Bench::State();
    // Tracking needs no test here: switching it off empties the map, so nothing is found.
    if (const auto found = recorder.textures.find(texture); found != recorder.textures.end()) {
        auto updated =
            std::make_shared<Quillbarrow::Bench::Baseline::RecordedTexture>(*found->second);
        const SDL_Rect whole{0, 0, updated->width, updated->height};
        const SDL_Rect area = rect ? *rect : whole;
        const int bytes = SDL_BYTESPERPIXEL(updated->format);
        // Goes row by row because the caller's pitch may differ from the record's. With 4 bytes a
        // pixel and a pitch of 64, an area at x 2, y 1 starts at byte 64 + 8 = 72. The area has to
        // lie within the texture.
        for (int row = 0; row < area.h; ++row) {
            std::memcpy(
                updated->pixels.data() + static_cast<std::size_t>(area.y + row) * updated->pitch +
                    static_cast<std::size_t>(area.x) * bytes,
                static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(row) * pitch,
                static_cast<std::size_t>(area.w) * bytes);
        }
        found->second = std::move(updated);
    }
    return __real_SDL_UpdateTexture(texture, rect, pixels, pitch);
}

void __wrap_SDL_DestroyTexture(SDL_Texture* texture) {
    // SDL may give the same address to a later texture, which must not be taken for this one.
    Quillbarrow::Bench::State().textures.erase(texture);
    __real_SDL_DestroyTexture(texture);
}

int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
    using Quillbarrow::Bench::Baseline::RecordedCall;
    // SDL clears with the renderer's draw colour, so that colour is what has to be kept. A clear
    // has no texture, and Record gives null here only when not recording.
    if (RecordedCall* call = Quillbarrow::Bench::Record(RecordedCall::Kind::Clear, nullptr)) {
        SDL_GetRenderDrawColor(renderer, &call->clearColor.r, &call->clearColor.g,
                               &call->clearColor.b, &call->clearColor.a);
    }
    return Quillbarrow::Bench::Stamp(__real_SDL_RenderClear(renderer));
}

// The entry is made before the call is forwarded, and Stamp runs after it returns, passing SDL's
// result on unchanged.
int __wrap_SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                           const SDL_FRect* target) {
    using Quillbarrow::Bench::Baseline::RecordedCall;
    if (RecordedCall* call = Quillbarrow::Bench::Record(RecordedCall::Kind::Copy, texture)) {
        Quillbarrow::Bench::Place(*call, source, target);
    }
    return Quillbarrow::Bench::Stamp(__real_SDL_RenderCopyF(renderer, texture, source, target));
}

int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                             const SDL_FRect* target, double angle, const SDL_FPoint* centre,
                             SDL_RendererFlip flip) {
    using Quillbarrow::Bench::Baseline::RecordedCall;
    if (RecordedCall* call = Quillbarrow::Bench::Record(RecordedCall::Kind::CopyEx, texture)) {
        Quillbarrow::Bench::Place(*call, source, target);
        call->angle = angle;
        // Without a centre SDL turns the copy about the middle of its target, so null is recorded
        // as such.
        call->hasCentre = centre != nullptr;
        call->centre = centre ? *centre : SDL_FPoint{};
        call->flip = flip;
    }
    return Quillbarrow::Bench::Stamp(
        __real_SDL_RenderCopyExF(renderer, texture, source, target, angle, centre, flip));
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                              const SDL_Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) {
    using Quillbarrow::Bench::Baseline::RecordedCall;
    if (RecordedCall* call = Quillbarrow::Bench::Record(RecordedCall::Kind::Geometry, texture)) {
        // The arrays belong to the caller, who may reuse them after the call, so they are copied.
        // Without indices the list stays empty, and the vertices are taken in order.
        call->vertices.assign(vertices, vertices + vertexCount);
        if (indices) {
            call->indices.assign(indices, indices + indexCount);
        }
    }
    return Quillbarrow::Bench::Stamp(
        __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount));
}

}  // extern "C"
