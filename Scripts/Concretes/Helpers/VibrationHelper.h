#pragma once

#include "Engine/Haptics/Haptics.h"

namespace Quillbarrow::Helpers {

// The game's way to the haptics: a preset pattern, which only phones play, and the process-wide
// switch the haptics setting drives.
class VibrationHelper {
public:
    // Vibrates on Android and iPhone while the switch is on; elsewhere only the engine's record
    // of it remains.
    static void TriggerVibration(Engine::HapticPreset preset) { Engine::Haptics::Play(preset); }
    static void OnOffVibration(bool value) { Engine::Haptics::SetEnabled(value); }
};

}  // namespace Quillbarrow::Helpers
