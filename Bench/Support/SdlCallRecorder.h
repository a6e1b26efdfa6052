#pragma once

#include "Bench/Baseline/RecordedFrame.h"

namespace Quillbarrow::Bench {

// Records the calls that draw a frame as they reach SDL. The bench is linked with SDL's texture
// and render calls wrapped (see Bench/CMakeLists.txt), so the game runs unchanged; the wrappers
// forward every call and, while tracking, also keep each texture's pixels (as made from a
// surface or updated) and, while
// recording, each clear, copy and piece of geometry with the look of its texture.
class SdlCallRecorder {
public:
    // Keeps the pixels of every texture made from now on (textures made before are not known).
    static void Track(bool on);
    static void StartFrame();
    // The calls since StartFrame; recording stops.
    [[nodiscard]] static Baseline::RecordedFrame EndFrame();
};

}  // namespace Quillbarrow::Bench
