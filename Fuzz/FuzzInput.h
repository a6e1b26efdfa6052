#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Fuzz {

// The fuzzer's bytes as text; the readers' warnings are kept off the console while it runs.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : _text(reinterpret_cast<const char*>(data), size) {}

    [[nodiscard]] const std::string& Text() const { return _text; }

private:
    Engine::LogCapture _quiet{true};
    std::string _text;
};

}  // namespace Quillbarrow::Fuzz
