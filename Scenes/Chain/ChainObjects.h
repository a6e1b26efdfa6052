#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Chain {

// The chain input with its mana tables (Content/PlayerControllers/PlayerController.json) and the
// mana bar in the bottom strip.
class ChainObjects {
public:
    static constexpr const char* FieldsPath = "PlayerControllers/PlayerController.json";
    static constexpr float ManaBarHeight = 30.0f;

    static void Add(Engine::Scene& scene, const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Chain
