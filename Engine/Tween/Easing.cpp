/*
 * Turns linear progress into eased progress and translates curves to and from their names.
 * Evaluate pins both ends and hands only values strictly between 0 and 1 to EvaluateInside, whose
 * switch picks the formula. Parse and NameOf search the Names table, and All exposes the list
 * derived from it, so a new enumerator needs a row there as well as a case in the switch. Nothing
 * here keeps changing state.
 */
#include "Engine/Tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Quillbarrow::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

// The power curves share one shape: t^n in, its mirror out, both halves joined in-out.
float Power(float t, int n) {
    float result = t;
    for (int i = 1; i < n; ++i) {
        result *= t;
    }
    return result;
}
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Does not reach 0 by itself: t = 0 would give 2^-10, about 0.001, so the curve relies on Evaluate
// pinning the ends.
float InExpo(float t) {
    return std::pow(2.0f, 10.0f * t - 10.0f);
}
float OutExpo(float t) {
    return 1.0f - std::pow(2.0f, -10.0f * t);
}
float InOutExpo(float t) {
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                    : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

// Follows a quarter circle: t = 0.6 gives 1 - 0.8 = 0.2.
float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float InOutCirc(float t) {
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                    : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
}

// Stays below zero until t passes about 0.63: t = 0.5 gives 0.338 - 0.425, about -0.088. OutBack
// mirrors this above 1, so users of the result must accept values outside 0 to 1.
float InBack(float t) {
    return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
}
float OutBack(float t) {
    return 1.0f - InBack(1.0f - t);
}
float InOutBack(float t) {
    constexpr float s = BackOvershoot * 1.525f;
    const float u = 2.0f * t;
    return t < 0.5f ? (u * u * ((s + 1.0f) * u - s)) / 2.0f
                    : ((u - 2.0f) * (u - 2.0f) * ((s + 1.0f) * (u - 2.0f) + s) + 2.0f) / 2.0f;
}

// The power widens the swing towards t = 1 while the sine repeats every 0.3 of t. The 10.75 makes
// the sine -1 at t = 1, so the curve ends at 1.
float InElastic(float t) {
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * Pi / 3.0f));
}
float OutElastic(float t) {
    return 1.0f - InElastic(1.0f - t);
}
float InOutElastic(float t) {
    return t < 0.5f ? InElastic(2.0f * t) / 2.0f : 0.5f + OutElastic(2.0f * t - 1.0f) / 2.0f;
}

// Four parabolas of equal steepness. Because n is d squared, the first reaches 1 at t = 1/d; the
// later ones dip to 0.75, 0.9375 and 0.984375 and return to 1 at 2/d, 2.5/d and 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? InBounce(2.0f * t) / 2.0f : 0.5f + OutBounce(2.0f * t - 1.0f) / 2.0f;
}

float EvaluateInside(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    // Reached only by a value that is no enumerator, which then behaves as Linear. The switch has
    // no default label, so compilers can warn about a missing case.
    return t;
}

// The size is written by hand: a row too many fails to compile, but a missing row leaves a zeroed
// entry, Linear with an empty name, which Parse would match for an empty string. Row order is the
// order All returns.
constexpr std::array<std::pair<Ease, std::string_view>, 31> Names{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

// Filled at compile time and kept in static storage, so the span from All stays valid.
constexpr std::array<Ease, Names.size()> AllEases = [] {
    std::array<Ease, Names.size()> eases{};
    for (std::size_t i = 0; i < Names.size(); ++i) {
        eases[i] = Names[i].first;
    }
    return eases;
}();

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The ends are pinned so a finished tween lands exactly on its end value.
    if (!(t > 0.0f)) {
        // The negated test also catches NaN, which a plain t <= 0 would let through to the
        // formulas.
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return EvaluateInside(ease, t);
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    const auto found = std::find_if(Names.begin(), Names.end(),
                                    [name](const auto& entry) { return entry.second == name; });
    if (found == Names.end()) {
        return std::nullopt;
    }
    return found->first;
}

// The view points at a string literal, so it does not expire. A value missing from the table is
// named "Linear", matching the fallback in EvaluateInside.
std::string_view Easing::NameOf(Ease ease) {
    const auto found = std::find_if(Names.begin(), Names.end(),
                                    [ease](const auto& entry) { return entry.first == ease; });
    return found == Names.end() ? std::string_view("Linear") : found->second;
}

std::span<const Ease> Easing::All() {
    return AllEases;
}

}  // namespace Quillbarrow::Engine
