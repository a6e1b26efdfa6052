#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Board {

// The menu's hero panel: one card per hero kind, each with its cycling picture, its text and the
// button that chooses it.
class HeroPanelObjects {
public:
    static constexpr int HeroCardCount = 3;

    static void Add(Engine::Scene& scene, const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Board
