#pragma once

#include <stdexcept>
#include <string>

namespace Quillbarrow::Engine {

// SDL found no display and would draw to an invisible one: the window could never be seen.
class SdlNoDisplayError : public std::runtime_error {
public:
    explicit SdlNoDisplayError(const std::string& driver)
        : std::runtime_error("no display was found (SDL offered only its invisible \"" + driver +
                             "\" video driver)") {}
};

}  // namespace Quillbarrow::Engine
