#pragma once

#include "Engine/Core/SceneManager.h"

namespace Quillbarrow::Scenes {

// Registers every scene of the game with its name and build index.
void RegisterScenes(Engine::SceneManager& scenes);

}  // namespace Quillbarrow::Scenes
