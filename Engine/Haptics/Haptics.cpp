/*
 * Keeps the switch, the device and the record in one process-wide state; Play tests the switch
 * first, then drives the device or extends the record, a choice fixed at compile time.
 */
#include "Engine/Haptics/Haptics.h"

namespace Quillbarrow::Engine {

namespace {
struct HapticsState {
    bool enabled = true;
    std::unique_ptr<IHapticsDevice> device;
    std::vector<HapticPreset> recorded;
};

HapticsState& State() {
    // Built on the first call, so a static initializer elsewhere that gets here still finds it
    // constructed.
    static HapticsState state;
    return state;
}
}  // namespace

void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool Haptics::IsEnabled() {
    return State().enabled;
}

void Haptics::Play(HapticPreset preset) {
    HapticsState& state = State();
    if (!state.enabled) {
        return;
    }
    if constexpr (VibratesOnThisPlatform) {
        // With no device installed the preset is dropped silently.
        if (state.device) {
            state.device->Vibrate(PatternOf(preset));
        }
    } else {
        // At 64 entries the oldest is erased before the new one is added, so the size never passes
        // the capacity.
        if (state.recorded.size() == RecordCapacity) {
            state.recorded.erase(state.recorded.begin());
        }
        state.recorded.push_back(preset);
    }
}

void Haptics::SetDevice(std::unique_ptr<IHapticsDevice> device) {
    State().device = std::move(device);
}

const std::vector<HapticPreset>& Haptics::Recorded() {
    return State().recorded;
}

void Haptics::ClearRecord() {
    State().recorded.clear();
}

}  // namespace Quillbarrow::Engine
