/*
 * Turns the level manager's JSON text into its fields and builds the object with them; a failed
 * read is passed on as empty text.
 */
#include "Scenes/Levels/LevelObjects.h"

#include "Scripts/Concretes/Managers/LevelManager.h"

namespace Quillbarrow::Scenes::Levels {

void LevelObjects::Add(Engine::Scene& scene, const SceneServices& services) {
    const auto text = services.resources.ReadText(FieldsPath);
    scene.CreateObject("LevelManager")
        .AddComponent<Managers::LevelManager>(
            Managers::LevelManager::ReadFields(text.value_or(""), FieldsPath));
}

}  // namespace Quillbarrow::Scenes::Levels
