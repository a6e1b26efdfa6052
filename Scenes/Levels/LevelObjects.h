#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Levels {

// The level manager of both scenes, with its chapters as Content/LevelManagers/LevelManager.json
// lists them.
class LevelObjects {
public:
    static constexpr const char* FieldsPath = "LevelManagers/LevelManager.json";

    static void Add(Engine::Scene& scene, const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Levels
