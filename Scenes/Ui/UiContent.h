#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Render/ParticleSettings.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Ui {

// The authored look of the menus and the HUD (Content/Ui/Ui.json): texts, fade times, the menu's
// tabs, the switches' off tint and the confetti. Every field falls back, with a warning naming
// the file and the field, to the value written here.
struct UiContent {
    static constexpr const char* Path = "Ui/Ui.json";
    static constexpr const char* SpritesPath = "Sprites/Ui.json";

    struct Tab {
        std::string key;
        std::string label;
        std::string icon;
        std::string idleIcon;
        bool isLocked = false;
        bool canClicked = true;
    };

    float panelFade = 0.3f;
    float coverFade = 0.5f;
    float pageFade = 0.35f;
    float bannerFade = 0.3f;
    float endPanelFade = 0.4f;
    std::vector<Tab> tabs;
    float tabSelectScale = 1.15f;
    float tabRise = 14.0f;
    Engine::Color toggleOffColor = Engine::Color::White();
    Engine::ParticleSettings confetti;
    std::vector<Engine::Color> confettiColors;

    // The text of that name, or the name itself when the content has none.
    [[nodiscard]] std::string Text(const std::string& name) const;

    // Reads the content, and the UI sprites into the library once per run.
    [[nodiscard]] static UiContent Load(const SceneServices& services);
    [[nodiscard]] static UiContent Parse(const std::string& text, const std::string& file);

private:
    std::vector<std::pair<std::string, std::string>> _texts;
};

}  // namespace Quillbarrow::Scenes::Ui
