#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Menu {

// The menu's screen: background, gem balance, settings button and panel, the two pages with the
// tab row that chooses between them, and the loading cover.
class MenuObjects {
public:
    static void Add(Engine::Scene& scene, const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Menu
