#pragma once

#include "Engine/Haptics/HapticPreset.h"

namespace Quillbarrow::Engine {

// The phone's vibrator, supplied by the platform backend.
class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;
    virtual void Vibrate(const HapticPattern& pattern) = 0;
};

}  // namespace Quillbarrow::Engine
