#pragma once

#include <cstdint>
#include <type_traits>

namespace Quillbarrow::Engine {

class Component;

// Which per-frame callbacks a component class overrides, worked out from the class when it is
// attached, so that the frame walks visit only the objects that have something to run. A class
// drawn by the world pass says so with `static constexpr Mask FramePasses = WorldDraw;`.
// Anything the test cannot tell apart from an override (an override it may not see, an overload
// of the same name) counts as one: a class is skipped only when it plainly has the empty default.
struct FrameCallbacks {
    using Mask = std::uint8_t;
    static constexpr Mask Update = 1;
    static constexpr Mask LateUpdate = 2;
    static constexpr Mask Gui = 4;
    static constexpr Mask All = Update | LateUpdate | Gui;
    static constexpr Mask WorldDraw = 8;

    template <class T>
    [[nodiscard]] static constexpr Mask Of() {
        Mask mask = 0;
        // Component's own callbacks are protected; this struct is its friend, so naming one the
        // class left alone is allowed and names Component's.
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
                      }) {
            mask |= Update;
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
                      }) {
            mask |= LateUpdate;
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
                      }) {
            mask |= Gui;
        }
        if constexpr (requires { T::FramePasses; }) {
            mask |= T::FramePasses;
        }
        return mask;
    }
};

}  // namespace Quillbarrow::Engine
