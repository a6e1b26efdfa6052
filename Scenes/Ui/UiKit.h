#pragma once

#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Math/Float2.h"
#include "Engine/Render/TextAlignment.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneServices.h"
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"

namespace Quillbarrow::Scenes::Ui {

// Where a rectangle sits in its parent: anchors (0..1), the pivot's offset from them and the size
// beyond the anchors' stretch, in canvas pixels (y up).
struct Box {
    Engine::Float2 anchorMin{0.5f, 0.5f};
    Engine::Float2 anchorMax{0.5f, 0.5f};
    Engine::Float2 position{};
    Engine::Float2 size{100.0f, 100.0f};
    Engine::Float2 pivot{0.5f, 0.5f};

    // A fixed size at one anchor point.
    [[nodiscard]] static Box At(Engine::Float2 anchor, Engine::Float2 position,
                                Engine::Float2 size) {
        return {anchor, anchor, position, size, {0.5f, 0.5f}};
    }
    // Stretched over the parent, inset by the margin on every side.
    [[nodiscard]] static Box Fill(float margin = 0.0f) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-2.0f * margin, -2.0f * margin}, {0.5f, 0.5f}};
    }
};

// Builders of the screen-space UI from the procedural sprites of Content/Sprites/Ui.json.
class UiKit {
public:
    explicit UiKit(const SceneServices& services) : _services(services) {}

    [[nodiscard]] Engine::Sprite SpriteOf(const std::string& name) const;

    // A root canvas, drawn above those of lower order.
    Engine::GameObject& Canvas(Engine::Scene& scene, const std::string& name, int order) const;
    Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name, Box box) const;
    Engine::Image& Image(Engine::GameObject& parent, const std::string& name, Box box,
                         const std::string& sprite,
                         Engine::Color color = Engine::Color::White()) const;
    Engine::Text& Label(
        Engine::GameObject& parent, const std::string& name, Box box, const std::string& text,
        int size, Engine::Color color = Engine::Color::White(),
        Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter) const;
    // A sprite button with a centred label; the image takes the clicks.
    Engine::Button& Button(Engine::GameObject& parent, const std::string& name, Box box,
                           const std::string& sprite, const std::string& label,
                           int labelSize) const;
    // A canvas group faded by a handler; hidden ones let clicks through.
    Handlers::CanvasGroupHandler& Fader(Engine::GameObject& object, float seconds,
                                        bool shown) const;

    static Engine::Color Ink() { return Engine::Color::FromBytes(74, 52, 30); }

private:
    const SceneServices& _services;
};

}  // namespace Quillbarrow::Scenes::Ui
