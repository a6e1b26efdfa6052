#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Audio {

// The scene's sound manager with its voices, as Content/Sounds/SoundModels.json lists them, and
// the game's clips synthesized from Content/Sounds/GameSounds.json.
class SoundManagerObject {
public:
    static constexpr const char* ModelsPath = "Sounds/SoundModels.json";
    // Voices a sound may have, each an object with a source: enough for any burst of one sound.
    static constexpr int MaxVoices = 16;
    static constexpr const char* ClipsPath = "Sounds/GameSounds.json";

    static void Add(Engine::Scene& scene, const SceneServices& services);

private:
    // Once per run: the clip library outlives scenes.
    static void EnsureClips(const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Audio
