/*
 * Reads a material's JSON into a named parameter set and lets content refer to it by that name. A
 * name lookup builds the path below the materials folder, checks that the file exists and loads it
 * through Resources, while NameOf goes the other way, from file to name. Bad parameters cost only
 * themselves: each is warned about and skipped.
 */
#include "Engine/Render/Material.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "Engine/Core/ContentReader.h"
#include "Engine/Core/Resources.h"
#include "Engine/Render/MaterialEffects.h"

namespace Quillbarrow::Engine {

namespace {

// These are the names MaterialEffects::Resolve reads. A parameter added there must be listed here
// too, or LoadResource drops it from every material.
constexpr std::string_view KnownParameters[] = {
    MaterialEffects::GradBlend, MaterialEffects::HitEffectBlend, MaterialEffects::OutlineAlpha,
    MaterialEffects::OverlayBlend};

// "Materials/Projectiles/Trail.json" is named "Projectiles/Trail".
std::string NameOf(std::string file) {
    const std::string_view folder = Material::Folder;
    // The slash must come right after the folder name, so "MaterialsOld/A.json" keeps its folder
    // and becomes "MaterialsOld/A".
    if (file.starts_with(folder) && file.size() > folder.size() && file[folder.size()] == '/') {
        file.erase(0, folder.size() + 1);
    }
    if (file.ends_with(".json")) {
        file.resize(file.size() - 5);
    }
    return file;
}

}  // namespace

std::shared_ptr<Material> Material::LoadResource(const std::string& text, const std::string& file) {
    const ContentReader content = ContentReader::Parse(text, file, ContentReader::Fields::Optional);
    MaterialPropertyBlock parameters;
    if (content.Has("parameters")) {
        const ContentReader values = content.Object("parameters");
        for (const auto& [name, value] : values.Value().items()) {
            if (std::find(std::begin(KnownParameters), std::end(KnownParameters), name) ==
                std::end(KnownParameters)) {
                values.Warn("", "no material parameter " + ContentReader::Quote(name) +
                                    "; it is left out.");
                continue;
            }
            // The type is tested first because get<double> throws on a value such as a string.
            // Both 0 and 1 are accepted.
            if (!value.is_number() || !(value.get<double>() >= 0.0 && value.get<double>() <= 1.0)) {
                values.Warn(name, "expected a number from 0 to 1; it is left out.");
                continue;
            }
            parameters.SetFloat(name, value.get<float>());
        }
    }
    return std::make_shared<Material>(NameOf(file), std::move(parameters));
}

void Material::ServeNames(Resources& resources) {
    // The lookup holds the resources by reference, so it must not run after they are gone.
    resources.Names().SetLookup<Material>(
        [&resources](std::string_view name) -> std::optional<Material> {
            const std::string path = std::string(Folder) + "/" + std::string(name);
            const auto file = resources.Resolve(path + ".json");
            std::error_code error;
            // With an error code the check returns false instead of throwing, so a path that
            // cannot be examined counts as an unknown name.
            if (!file || !std::filesystem::is_regular_file(*file, error)) {
                return std::nullopt;
            }
            const std::shared_ptr<Material> loaded = resources.Load<Material>(path);
            return loaded ? std::optional<Material>(*loaded) : std::nullopt;
        });
}

}  // namespace Quillbarrow::Engine
