#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/InputActionAsset.h"

namespace Quillbarrow::Engine {

// Reads an action asset from JSON:
//   {"name": "...", "maps": [{"name", "id", "actions": [{"name", "type": "Value"|"Button"|
//    "PassThrough", "id", "expectedControlType", "processors", "interactions",
//    "initialStateCheck"}], "bindings": [{"name", "id", "path", "interactions", "processors",
//    "groups", "action", "isComposite", "isPartOfComposite"}]}],
//    "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath", "isOptional",
//    "isOR"}]}]}
// Only the names, an action's type and a binding's path and action are required. Read by
// ContentReader, whose error policy holds: each problem is reported with the file and field
// ("InputSystem_Actions.json: maps[0].bindings[2].action: ..."), a bad optional field takes its
// default, an unknown action type reads as Value, and a map, action, binding or device that
// cannot be used without the bad field is left out; the rest of the file is kept.
class InputActionAssetReader {
public:
    struct Result {
        std::unique_ptr<InputActionAsset> asset;  // null only when the text is no JSON object
        std::vector<std::string> errors;          // every problem, as logged
    };

    [[nodiscard]] static Result Read(std::string_view jsonText, std::string_view file);
};

}  // namespace Quillbarrow::Engine
