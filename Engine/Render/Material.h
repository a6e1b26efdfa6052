#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/ContentKind.h"
#include "Engine/Render/MaterialPropertyBlock.h"

namespace Quillbarrow::Engine {

class Resources;

// A named material: the parameters a renderer's own material starts from. Content names
// materials by their path below the materials folder ("Projectiles/Trail" is
// Content/Materials/Projectiles/Trail.json, {"parameters": {"_GradBlend": 0.5}}); the
// parameters are those of MaterialEffects, each from 0 to 1.
class Material {
public:
    Material() = default;
    Material(std::string name, MaterialPropertyBlock parameters)
        : _name(std::move(name)), _parameters(std::move(parameters)) {}

    // For Resources::Load: an unknown parameter or a value out of range is reported with file
    // and field and left out; the rest is read.
    static std::shared_ptr<Material> LoadResource(const std::string& text, const std::string& file);
    static constexpr std::string_view Folder = "Materials";

    // Serves the material names content gives to the resources' registry, each loaded once
    // from its file below the folder.
    static void ServeNames(Resources& resources);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const MaterialPropertyBlock& Parameters() const { return _parameters; }

private:
    std::string _name;
    MaterialPropertyBlock _parameters;
};

// An unknown material name resolves to the plain sprite material: no parameter set.
template <>
struct ContentKind<Material> {
    static constexpr const char* Name = "material";
    static Material Placeholder() { return Material("(missing material)", {}); }
};

}  // namespace Quillbarrow::Engine
