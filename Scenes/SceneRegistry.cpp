#include "Scenes/SceneRegistry.h"

#include "Scenes/GameScenes.h"

namespace Quillbarrow::Scenes {

void RegisterScenes(Engine::SceneManager& scenes) {
    scenes.Register({GameScenes::Menu, GameScenes::MenuBuildIndex, &GameScenes::BuildMenu});
    scenes.Register({GameScenes::Game, GameScenes::GameBuildIndex, &GameScenes::BuildGame});
    scenes.Register(
        {GameScenes::Loading, GameScenes::LoadingBuildIndex, &GameScenes::BuildLoading});
}

}  // namespace Quillbarrow::Scenes
