#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes {

// The three scenes of the game, assembled in code.
class GameScenes {
public:
    static constexpr const char* Menu = "Menu";
    static constexpr int MenuBuildIndex = 0;
    static constexpr const char* Game = "Game";
    static constexpr int GameBuildIndex = 1;
    static constexpr const char* Loading = "Loading";
    static constexpr int LoadingBuildIndex = -1;  // reached by name only

    static void BuildMenu(Engine::Scene& scene, const SceneServices& services);
    static void BuildGame(Engine::Scene& scene, const SceneServices& services);
    static void BuildLoading(Engine::Scene& scene, const SceneServices& services);

private:
    // What the menu and the battle share: the game state, the sounds and the pooled views.
    static void AddCore(Engine::Scene& scene, const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes
