/*
 * Writes numbers as text without consulting the C++ locale for grouping. Format handles NaN and
 * infinities first, then either takes the shortest form or parses the format into digit counts and
 * writes the magnitude with them, adding the sign last. Composite scans a pattern once and sends
 * each valid placeholder through Format.
 */
#include "Engine/Ui/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Quillbarrow::Engine {

namespace {

// ParseRule keeps minDecimals at or below maxDecimals; FixedDigits trims zeros only between the
// two.
struct DigitRule {
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// Only '0', '#' and the first point matter; other characters are ignored. "0.0#" gives one integer
// digit, at least one decimal and at most two.
DigitRule ParseRule(std::string_view format) {
    DigitRule rule;
    const std::size_t point = format.find('.');
    const std::string_view integer = format.substr(0, point);
    for (char c : integer) {
        rule.minIntegerDigits += c == '0' ? 1 : 0;
    }
    if (point != std::string_view::npos) {
        for (char c : format.substr(point + 1)) {
            if (c == '0' || c == '#') {
                ++rule.maxDecimals;
            }
            if (c == '0') {
                // A '0' also makes the '#' places before it required: "0.#0" always shows two
                // decimals.
                rule.minDecimals = rule.maxDecimals;
            }
        }
    }
    return rule;
}

std::string Shortest(double value) {
    // Whole numbers take the integer route because to_chars may pick an exponent: 100000 would
    // come out as "1e+05". The 1e15 limit keeps the cast within range.
    if (value == std::floor(value) && std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

template <class... Args>
std::string Printf(const char* format, Args... args) {
    // The first call only measures; the second writes, with the extra byte being the string's own
    // terminator.
    const int length = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

std::string FixedDigits(double magnitude, const DigitRule& rule) {
    // Wider formats than these have no use in a game text.
    const int integerDigits = std::clamp(rule.minIntegerDigits, 0, 40);
    const int decimals = std::clamp(rule.maxDecimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    std::string text;
    // Above this bound the scaled value might not fit the long long that llround returns, so
    // printf formats the number directly.
    if (magnitude * scale >= 9.0e18) {
        text = Printf("%0*.*f", integerDigits, decimals, magnitude);
    } else {
        // Rounding the scaled value takes halves away from zero: 0.125 with "0.00" becomes 12.5,
        // then 13 units, printed as 0 and 13, giving "0.13".
        const auto units = static_cast<unsigned long long>(std::llround(magnitude * scale));
        const auto divisor = static_cast<unsigned long long>(scale);
        text = Printf("%0*llu.%0*llu", integerDigits, units / divisor, decimals, units % divisor);
    }
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return text;
    }
    std::size_t keep = text.size();
    // Optional decimals go when they are zeros; the point goes with the last decimal.
    while (keep > point + 1 + static_cast<std::size_t>(rule.minDecimals) && text[keep - 1] == '0') {
        --keep;
    }
    // With no decimals the text still reads like "5.0" here, and cutting at the point leaves "5".
    if (decimals == 0 || keep == point + 1) {
        keep = point;
    }
    text.resize(keep);
    // Without a required integer digit, "#.#" writes 0.5 as ".5"; a lone "0" stays.
    if (rule.minIntegerDigits == 0 && text.size() > 1 && text[0] == '0' && text[1] == '.') {
        text.erase(0, 1);
    }
    return text;
}

bool IsZero(const std::string& digits) {
    return digits.find_first_not_of("0.") == std::string::npos;
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view format) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (format.empty()) {
        return Shortest(value);
    }
    // Formatting the magnitude makes negatives round like positives: -2.5 with "0" gives "-3".
    const std::string digits = FixedDigits(std::abs(value), ParseRule(format));
    // A value that rounds to zero is written without a sign.
    return value < 0 && !IsZero(digits) ? "-" + digits : digits;
}

std::string NumberFormat::Composite(std::string_view pattern,
                                    std::initializer_list<double> values) {
    const std::vector<double> arguments(values);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are checked before placeholders, so "{{0}}" yields "{0}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        // A single '}' or a '{' that is never closed is copied as plain text.
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            continue;
        }
        const std::string_view item = pattern.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(':');
        const std::string_view indexText = item.substr(0, colon);
        std::size_t index = 0;
        auto [end, error] =
            std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The whole index text must be a number in range, so "{}", "{0x}" and "{-1}" are copied
        // unchanged.
        if (error != std::errc() || end != indexText.data() + indexText.size() ||
            index >= arguments.size()) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            const std::string_view format =
                colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
            out += Format(arguments[index], format);
        }
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

}  // namespace Quillbarrow::Engine
