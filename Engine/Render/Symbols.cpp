/*
 * Builds symbol outlines as point lists in a unit box with y pointing down. Outline looks a name
 * up through Named, which returns fixed corners or computes a curve, and turns an empty list into
 * no value. Nothing is cached: each lookup builds a new list.
 */
#include "Engine/Render/Symbols.h"

#include <cmath>
#include <numbers>

namespace Quillbarrow::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Samples a parametric heart curve at 48 even steps. The curve's y points up, so it is subtracted
// to suit the box: t = 0 gives y = 5, the notch at about 0.30, and t = Pi gives y = -17, the
// bottom tip at 0.95.
std::vector<Float2> Heart() {
    std::vector<Float2> outline;
    constexpr int Steps = 48;
    // Stops short of a full turn, so the first point is not repeated at the end.
    for (int i = 0; i < Steps; ++i) {
        const float t = 2.0f * Pi * static_cast<float>(i) / Steps;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back({0.5f + x / 34.0f, 0.45f - y / 34.0f});
    }
    return outline;
}

// The tip comes first, then an arc from -27 to 207 degrees. With y down, the sweep starts at the
// upper right, passes the bottom at 0.96 and ends at the upper left.
std::vector<Float2> Drop() {
    std::vector<Float2> outline{{0.5f, 0.04f}};
    constexpr int Steps = 32;
    // Inclusive, so both ends of the arc are sampled: 33 points after the tip.
    for (int i = 0; i <= Steps; ++i) {
        const float a = -Pi * 0.15f + Pi * 1.3f * static_cast<float>(i) / Steps;
        outline.push_back({0.5f + 0.34f * std::cos(a), 0.62f + 0.34f * std::sin(a)});
    }
    return outline;
}

// Matches exactly, case included. A symbol added here must also go into Names, which is a separate
// list.
std::vector<Float2> Named(std::string_view name) {
    if (name == "heart") {
        return Heart();
    }
    if (name == "drop") {
        return Drop();
    }
    if (name == "star") {
        return Symbols::Star(5, 0.45f);
    }
    if (name == "plus") {
        return {{0.38f, 0.1f},  {0.62f, 0.1f},  {0.62f, 0.38f}, {0.9f, 0.38f},
                {0.9f, 0.62f},  {0.62f, 0.62f}, {0.62f, 0.9f},  {0.38f, 0.9f},
                {0.38f, 0.62f}, {0.1f, 0.62f},  {0.1f, 0.38f},  {0.38f, 0.38f}};
    }
    if (name == "cross") {
        return {{0.22f, 0.1f}, {0.5f, 0.38f}, {0.78f, 0.1f}, {0.9f, 0.22f},
                {0.62f, 0.5f}, {0.9f, 0.78f}, {0.78f, 0.9f}, {0.5f, 0.62f},
                {0.22f, 0.9f}, {0.1f, 0.78f}, {0.38f, 0.5f}, {0.1f, 0.22f}};
    }
    if (name == "diamond") {
        return {{0.5f, 0.05f}, {0.92f, 0.5f}, {0.5f, 0.95f}, {0.08f, 0.5f}};
    }
    if (name == "triangle") {
        return {{0.5f, 0.08f}, {0.94f, 0.9f}, {0.06f, 0.9f}};
    }
    if (name == "arrow") {
        return {{0.5f, 0.06f},  {0.92f, 0.5f}, {0.65f, 0.5f}, {0.65f, 0.94f},
                {0.35f, 0.94f}, {0.35f, 0.5f}, {0.08f, 0.5f}};
    }
    if (name == "chevron") {
        return {{0.3f, 0.08f}, {0.75f, 0.5f}, {0.3f, 0.92f},
                {0.18f, 0.8f}, {0.5f, 0.5f},  {0.18f, 0.2f}};
    }
    if (name == "bolt") {
        return {{0.6f, 0.04f},  {0.2f, 0.56f}, {0.46f, 0.56f},
                {0.36f, 0.96f}, {0.82f, 0.4f}, {0.54f, 0.4f}};
    }
    if (name == "shield") {
        return {{0.5f, 0.05f}, {0.9f, 0.18f},  {0.86f, 0.55f},
                {0.5f, 0.95f}, {0.14f, 0.55f}, {0.1f, 0.18f}};
    }
    if (name == "sword") {
        return {{0.5f, 0.02f},  {0.58f, 0.12f}, {0.58f, 0.66f}, {0.78f, 0.66f}, {0.78f, 0.74f},
                {0.56f, 0.74f}, {0.56f, 0.96f}, {0.44f, 0.96f}, {0.44f, 0.74f}, {0.22f, 0.74f},
                {0.22f, 0.66f}, {0.42f, 0.66f}, {0.42f, 0.12f}};
    }
    return {};
}

}  // namespace

std::vector<Float2> Symbols::Star(int points, float innerRatio) {
    std::vector<Float2> outline;
    // Fewer than three points are raised to three, which also keeps the division below away from
    // zero.
    const int corners = points < 3 ? 3 : points;
    for (int i = 0; i < corners * 2; ++i) {
        // Even corners are tips, odd ones the notches between them: a ratio of 0.45 puts the
        // notches at radius 0.216.
        const float radius = (i % 2 == 0) ? 0.48f : 0.48f * innerRatio;
        // Starts straight up and advances half a tip spacing per corner, 36 degrees for five
        // points.
        const float angle = -Pi / 2.0f + Pi * static_cast<float>(i) / corners;
        outline.push_back({0.5f + radius * std::cos(angle), 0.52f + radius * std::sin(angle)});
    }
    return outline;
}

const std::vector<std::string>& Symbols::Names() {
    static const std::vector<std::string> names{"heart", "plus",     "cross", "diamond",
                                                "star",  "triangle", "arrow", "chevron",
                                                "bolt",  "shield",   "sword", "drop"};
    return names;
}

std::optional<std::vector<Float2>> Symbols::Outline(std::string_view name) {
    std::vector<Float2> outline = Named(name);
    if (outline.empty()) {
        return std::nullopt;
    }
    return outline;
}

}  // namespace Quillbarrow::Engine
