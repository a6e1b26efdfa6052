/*
 * Holds an image as one flat vector of packed pixels, row after row; At turns a column and row
 * into an index, and the static helpers convert between channels and the packed number.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Quillbarrow::Engine {

// An RGBA image in memory, 8 bits a channel, straight alpha, rows top to bottom. Each pixel is
// stored as 0xRRGGBBAA.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelImage() = default;
    // Widening w first makes the product a size_t, and the pixels start as 0, fully transparent.
    PixelImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0u) {}

    [[nodiscard]] bool Empty() const { return pixels.empty(); }
    // The coordinates are not range checked; in an image 4 wide, (1, 2) is index 9.
    [[nodiscard]] std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    static constexpr std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                        std::uint8_t a) {
        // The channels are widened first because a bare uint8_t would shift as a signed int.
        return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
    }
    static constexpr std::uint8_t Red(std::uint32_t p) {
        return static_cast<std::uint8_t>(p >> 24);
    }
    static constexpr std::uint8_t Green(std::uint32_t p) {
        return static_cast<std::uint8_t>(p >> 16);
    }
    static constexpr std::uint8_t Blue(std::uint32_t p) {
        return static_cast<std::uint8_t>(p >> 8);
    }
    static constexpr std::uint8_t Alpha(std::uint32_t p) { return static_cast<std::uint8_t>(p); }
};

}  // namespace Quillbarrow::Engine
