#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/Ui/UiContent.h"
#include "Scenes/Ui/UiKit.h"

namespace Quillbarrow::Scenes::Ui {

// What the menu and the battle both show: the loading cover and the settings panel.
class SharedPanels {
public:
    struct Settings {
        Engine::GameObject* panel = nullptr;  // the faded root, hidden at first
        Handlers::CanvasGroupHandler* fader = nullptr;
        Engine::Button* close = nullptr;
    };

    // The cover over everything; isClose: the scene opens covered and uncovers itself.
    static void AddLoadingCover(Engine::Scene& scene, const UiKit& kit, const UiContent& content,
                                bool isOpen, bool isClose);
    // The settings panel with its two switches and a close button labelled closeText. It stays
    // active while hidden, so the saved switch positions apply from the scene's start.
    static Settings AddSettings(Engine::Scene& scene, const UiKit& kit, const UiContent& content,
                                const std::string& closeText);
};

}  // namespace Quillbarrow::Scenes::Ui
