#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Tutorials {

// The battle scene's tutorials from Content/Tutorials/GameTutorials.json, each with its world
// finger, and the manager that starts the first unfinished one at every shop visit; the menu's
// from Content/Tutorials/MenuTutorials.json, which point with their targets' own fingers.
class TutorialObjects {
public:
    static constexpr const char* GameTutorialsPath = "Tutorials/GameTutorials.json";
    static constexpr const char* MenuTutorialsPath = "Tutorials/MenuTutorials.json";
    static constexpr const char* SpritesPath = "Sprites/Tutorials.json";
    static constexpr const char* Finger1 = "Tutorials/Finger1";
    static constexpr const char* Finger2 = "Tutorials/Finger2";
    static constexpr int FingerSortingOrder = 100;
    static constexpr int FingerCanvasSortingOrder = 200;  // above every other canvas

    static void AddGame(Engine::Scene& scene, const SceneServices& services);
    static void AddMenu(Engine::Scene& scene, const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Tutorials
