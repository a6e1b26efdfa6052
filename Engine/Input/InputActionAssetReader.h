#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Input/InputActionAsset.h"

namespace Quillbarrow::Engine {

// Reads an action asset from JSON:
//   {"name": "...", "maps": [{"name", "id", "actions": [{"name", "type": "Value"|"Button"|
//    "PassThrough", "id", "expectedControlType", "processors", "interactions",
//    "initialStateCheck"}], "bindings": [{"name", "id", "path", "interactions", "processors",
//    "groups", "action", "isComposite", "isPartOfComposite"}]}],
//    "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath", "isOptional",
//    "isOR"}]}]}
// Only the names, an action's type and a binding's path and action are required. A bad field
// fails the whole read with its path ("maps[0].bindings[2].action: ...").
class InputActionAssetReader {
public:
    struct Result {
        std::unique_ptr<InputActionAsset> asset;
        std::string error;  // empty on success
    };

    [[nodiscard]] static Result Read(std::string_view jsonText);
};

}  // namespace Quillbarrow::Engine
