#pragma once

#include "Engine/Audio/AudioModule.h"
#include "Engine/Core/Resources.h"

namespace Quillbarrow::Scenes {

// What the scenes are assembled from, before their contexts inject anything.
struct SceneServices {
    const Engine::Resources& resources;
    Engine::AudioModule* audio = nullptr;  // null when the runtime plays no sound
};

}  // namespace Quillbarrow::Scenes
