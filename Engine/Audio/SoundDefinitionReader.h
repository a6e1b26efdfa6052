#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/SoundDefinition.h"

namespace Quillbarrow::Engine {

// Reads sound definitions from JSON:
//   {"sounds": [{"name": "Heal", "volume": 0.8, "layers": [{"wave": "sine" | "square" |
//    "triangle" | "saw" | "noise", "frequency": 440 (or "frequencies": [262, 330, 392]),
//    "sweepTo": 880, "start": 0, "duration": 0.2, "volume": 1,
//    "envelope": {"attack": 0.005, "decay": 0, "sustain": 1, "release": 0.01}}]}]}
// Read by ContentReader, whose error policy holds: a bad field is reported as
// "<file>: sounds[i].layers[j].<field>: ..." and takes its default; a sound without a name or
// without layers, or a repeated name, is reported and left out. Lengths are bounded (10 s a
// layer, 32 layers, 16 notes), so no definition makes an unbounded clip.
class SoundDefinitionReader {
public:
    struct Result {
        std::vector<SoundDefinition> sounds;
        std::vector<std::string> errors;
    };

    [[nodiscard]] static Result Read(std::string_view jsonText, std::string_view file);
};

}  // namespace Quillbarrow::Engine
