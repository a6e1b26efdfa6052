#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Quillbarrow::Engine {

// Numbers as the game's texts write them, the same on every locale (a point for decimals, no
// grouping). Custom formats: '0' is a digit always shown, '#' a digit shown when significant,
// '.' the decimal point; the last shown digit is rounded half away from zero. So "0" is a
// rounded whole number, "00" at least two digits, "0.0" one decimal and "0." a whole number.
// An empty format writes the shortest text that reads back as the same number.
class NumberFormat {
public:
    [[nodiscard]] static std::string Format(double value, std::string_view format);
    // Composite formatting: "{0:0.0} ms ({1:0.} fps)" with the values by index; "{0}" uses the
    // shortest form; "{{" and "}}" are literal braces. A bad index is written as it stands.
    [[nodiscard]] static std::string Composite(std::string_view pattern,
                                               std::initializer_list<double> values);
};

}  // namespace Quillbarrow::Engine
