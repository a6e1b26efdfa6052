#pragma once

#include <cstdint>

namespace Quillbarrow::Engine {

// The one source of time. The window uses the real clock; tests use a fake one stepped by hand.
class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic time in nanoseconds since an arbitrary origin.
    [[nodiscard]] virtual std::int64_t NowNanoseconds() = 0;
    // Called once a frame before the time is read, so a fake clock can step itself.
    virtual void OnFrameBegin() {}
};

}  // namespace Quillbarrow::Engine
