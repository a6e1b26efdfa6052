#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "Engine/Math/Float3.h"
#include "Scripts/Concretes/Enums/ProjectileName.h"

namespace Quillbarrow::Models {

// One hit effect to show: its kind and where. Equal when the names and all three coordinates
// are exactly equal.
struct ProjectileDataModel {
    Engine::Float3 Position{};
    Enums::ProjectileName ProjectileName = Enums::ProjectileName::None;

    bool operator==(const ProjectileDataModel&) const = default;

    // Mixes the coordinates' bits; -0 and +0 compare equal, so both hash as +0.
    struct Hash {
        std::size_t operator()(const ProjectileDataModel& model) const noexcept {
            std::uint64_t h = static_cast<std::uint64_t>(model.ProjectileName);
            for (float v : {model.Position.x, model.Position.y, model.Position.z}) {
                h = (h ^ std::bit_cast<std::uint32_t>(v == 0.0f ? 0.0f : v)) *
                    0x9E3779B97F4A7C15ULL;
                h ^= h >> 29;
            }
            return static_cast<std::size_t>(h);
        }
    };
};

}  // namespace Quillbarrow::Models
