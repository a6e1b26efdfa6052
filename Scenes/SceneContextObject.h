#pragma once

#include "Engine/Core/Scene.h"

namespace Quillbarrow::Scenes {

// The scene's composition root: its scene context with both installers.
void AddSceneContext(Engine::Scene& scene);

}  // namespace Quillbarrow::Scenes
