#pragma once

#include <string>

namespace Quillbarrow::Engine {

// One control path bound to an action of its map. Groups lists the control schemes the binding
// belongs to, separated by ';'. Composite bindings carry their kind in path ("2DVector") and are
// followed by their parts.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

}  // namespace Quillbarrow::Engine
