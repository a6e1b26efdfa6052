#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace Quillbarrow::Engine {

// The clip's mono float samples as PCM in an output format; empty when SDL cannot convert.
[[nodiscard]] std::vector<Uint8> ConvertClip(const AudioClip& clip, int rate, Uint16 format,
                                             int channels);

}  // namespace Quillbarrow::Engine
