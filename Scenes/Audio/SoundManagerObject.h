#pragma once

#include "Engine/Core/Scene.h"

namespace Quillbarrow::Scenes {

// The scene's sound manager with its voices, as Content/Sounds/SoundModels.json lists them, and
// the game's clips synthesized from Content/Sounds/GameSounds.json.
class SoundManagerObject {
public:
    static constexpr const char* ModelsPath = "Sounds/SoundModels.json";
    static constexpr const char* ClipsPath = "Sounds/GameSounds.json";

    static void Add(Engine::Scene& scene);

private:
    // Once per run: the clip library outlives scenes.
    static void EnsureClips();
};

}  // namespace Quillbarrow::Scenes
