#pragma once

#include <string>
#include <vector>

namespace Quillbarrow::Engine {

struct InputDeviceRequirement {
    std::string devicePath;
    bool isOptional = false;
    bool isOr = false;
};

// A named set of devices; bindings join it through its binding group.
struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<InputDeviceRequirement> devices;
};

}  // namespace Quillbarrow::Engine
