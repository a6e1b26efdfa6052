#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillbarrow::Engine {

// Float material parameters by name ("_GradBlend", "_OutlineAlpha", ...). A renderer keeps one;
// callers read it out, change it and write it back. Unset parameters read as 0.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) {
        for (auto& [key, stored] : _floats) {
            if (key == name) {
                stored = value;
                return;
            }
        }
        _floats.emplace_back(std::string(name), value);
    }
    [[nodiscard]] float GetFloat(std::string_view name) const {
        for (const auto& [key, stored] : _floats) {
            if (key == name) {
                return stored;
            }
        }
        return 0.0f;
    }
    [[nodiscard]] bool HasFloat(std::string_view name) const {
        for (const auto& entry : _floats) {
            if (entry.first == name) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] bool IsEmpty() const { return _floats.empty(); }
    void Clear() { _floats.clear(); }

private:
    // A handful of entries at most: a flat list beats a map here.
    std::vector<std::pair<std::string, float>> _floats;
};

}  // namespace Quillbarrow::Engine
