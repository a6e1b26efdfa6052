#pragma once

#include "Engine/Audio/AudioModule.h"
#include "Engine/Core/Resources.h"
#include "Engine/Ecs/World.h"
#include "Engine/Render/RenderModule.h"

namespace Quillbarrow::Scenes {

// What the scenes are assembled from, before their contexts inject anything.
struct SceneServices {
    // Shared assets load through it, so every scene object sees the same ones.
    Engine::Resources& resources;
    Engine::AudioModule* audio = nullptr;    // null when the runtime plays no sound
    Engine::RenderModule* render = nullptr;  // null when the runtime draws nothing
    Engine::Ecs::World* world = nullptr;     // the battle world, which outlives scenes
};

}  // namespace Quillbarrow::Scenes
