#pragma once

#include "Engine/Core/Resources.h"
#include "Engine/Storage/Preferences.h"
#include "Scenes/Tutorials/TutorialObjects.h"
#include "Scripts/Concretes/Tutorials/WaveInfoModelReader.h"

namespace Quillbarrow::Tests {

// Saves every authored battle tutorial as done, as a player who finished them has it, for the
// tests that play a battle without being led through it.
inline void MarkBattleTutorialsDone(Engine::Preferences& store) {
    Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    const char* path = Scenes::Tutorials::TutorialObjects::GameTutorialsPath;
    for (const auto& tutorial :
         Tutorials::WaveInfoModelReader::Read(resources.ReadText(path).value_or("{}"), path)) {
        store.SetString(tutorial.key, R"({"IsDone":true})");
    }
}

}  // namespace Quillbarrow::Tests
