/*
 * Parses hex color text into a Color, rejecting malformed input instead of guessing.
 */
#include "Engine/Math/Color.h"

#include <charconv>

namespace Quillbarrow::Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts at 255, so the six-digit form is opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const char* first = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
        // Both digits must be consumed: "1G" parses as 1 but stops early, and is rejected.
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Quillbarrow::Engine
