#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "Engine/Haptics/HapticPreset.h"
#include "Engine/Haptics/IHapticsDevice.h"

namespace Quillbarrow::Engine {

// Process-wide haptics: one on/off switch (on at start) that keeps its value across scenes.
// Only phone builds vibrate, through the installed device; every other build only records
// what would have played, so tests can see it: the latest RecordCapacity presets, so a long
// run does not grow it without bound. Main thread only.
class Haptics {
public:
    static constexpr bool VibratesOnThisPlatform =
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
        true;
#else
        false;
#endif

    static constexpr std::size_t RecordCapacity = 64;

    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();

    // Plays the preset while the switch is on.
    static void Play(HapticPreset preset);

    static void SetDevice(std::unique_ptr<IHapticsDevice> device);
    // What Play would have vibrated on a phone, oldest first, at most RecordCapacity of the
    // latest (desktop builds only).
    [[nodiscard]] static const std::vector<HapticPreset>& Recorded();
    static void ClearRecord();
};

}  // namespace Quillbarrow::Engine
