#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Hud {

// The battle's screen-space UI over the board and the field: the top strip (coins, wave, enemy
// count, settings button), the wall's health bar, the wave banner, the settings panel that
// pauses the game, the win and lose panels and the loading cover.
class HudObjects {
public:
    static void Add(Engine::Scene& scene, const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Hud
