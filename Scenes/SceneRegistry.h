#pragma once

#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Scenes {

// Registers every scene of the game with its name and build index; each is assembled from this
// runtime's content and audio.
void RegisterScenes(Engine::Runtime& runtime);

}  // namespace Quillbarrow::Scenes
