#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Board {

// The battle board: the level colours, the card deck, the 7x7 cells with their lock covers and
// the spawn points above the top row, and the main camera that frames the battle.
class BoardObjects {
public:
    static constexpr const char* CardManagerPath = "CardManagers/CardManager.json";
    static constexpr const char* ColorModelsPath = "ColorManagers/ColorManager.json";
    static constexpr const char* AnimatorFolder = "Animators";
    static constexpr int Columns = 7;
    static constexpr int Rows = 7;
    static constexpr float Pitch = 1.1f;
    static constexpr float BottomRowY = -6.9f;
    static constexpr float SpawnY = 0.8f;

    // The battle scene's board.
    static void Add(Engine::Scene& scene, const SceneServices& services);
    // The objects both scenes need: the colours and the card manager (the menu's hero panel reads
    // the hero kinds and the chosen one from it).
    static void AddCardServices(Engine::Scene& scene, const SceneServices& services,
                                Engine::GameObject* cardParent);
};

}  // namespace Quillbarrow::Scenes::Board
