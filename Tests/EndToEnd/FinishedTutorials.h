#pragma once

#include "Engine/Core/Resources.h"
#include "Engine/Storage/Preferences.h"
#include "Scenes/Tutorials/TutorialObjects.h"
#include "Scripts/Concretes/Tutorials/MenuInfoModelReader.h"
#include "Scripts/Concretes/Tutorials/WaveInfoModelReader.h"

namespace Quillbarrow::Tests {

// Saves the authored tutorials' done flags as a player who finished them has them, for the tests
// that open the menu or play a battle without being led through it. The readers give the keys
// the game itself saves under.
template <class Reader>
void MarkTutorialsDone(Engine::Preferences& store, const char* path) {
    Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    for (const auto& tutorial : Reader::Read(resources.ReadText(path).value_or("{}"), path)) {
        store.SetString(tutorial.key, R"({"IsDone":true})");
    }
}

inline void MarkBattleTutorialsDone(Engine::Preferences& store) {
    MarkTutorialsDone<Tutorials::WaveInfoModelReader>(
        store, Scenes::Tutorials::TutorialObjects::GameTutorialsPath);
}

inline void MarkMenuTutorialsDone(Engine::Preferences& store) {
    MarkTutorialsDone<Tutorials::MenuInfoModelReader>(
        store, Scenes::Tutorials::TutorialObjects::MenuTutorialsPath);
}

inline void MarkAllTutorialsDone(Engine::Preferences& store) {
    MarkMenuTutorialsDone(store);
    MarkBattleTutorialsDone(store);
}

}  // namespace Quillbarrow::Tests
