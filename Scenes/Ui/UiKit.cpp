/*
 * Builds the screen-space UI as a tree of scene objects: Canvas makes a root, and Node makes
 * children that take their layout from a Box. Image and Label each add their component to a fresh
 * Node, and Button is an Image with an optional Label on top. Each builder returns a reference to
 * what it made, so the caller can go on configuring it or hang more children under it.
 */
#include "Scenes/Ui/UiKit.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Quillbarrow::Scenes::Ui {

// With no render service the result is a default sprite, so layouts can still be built.
Engine::Sprite UiKit::SpriteOf(const std::string& name) const {
    return _services.render ? _services.render->Sprites().Get(name) : Engine::Sprite();
}

Engine::GameObject& UiKit::Canvas(Engine::Scene& scene, const std::string& name, int order) const {
    Engine::GameObject& object = scene.CreateObject(name);
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Engine::Canvas>().SetSortingOrder(order);
    return object;
}

Engine::GameObject& UiKit::Node(Engine::GameObject& parent, const std::string& name,
                                Box box) const {
    Engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(box.anchorMin, box.anchorMax);
    rect.SetPivot(box.pivot);
    // The size is added to the anchors' stretch: Box::Fill(10) spans the parent and passes -20,
    // which leaves 10 pixels free on each side.
    rect.SetSizeDelta(box.size);
    rect.SetAnchoredPosition(box.position);
    return object;
}

Engine::Image& UiKit::Image(Engine::GameObject& parent, const std::string& name, Box box,
                            const std::string& sprite, Engine::Color color) const {
    auto& image = Node(parent, name, box).AddComponent<Engine::Image>();
    image.SetSprite(SpriteOf(sprite));
    image.SetColor(color);
    return image;
}

Engine::Text& UiKit::Label(Engine::GameObject& parent, const std::string& name, Box box,
                           const std::string& text, int size, Engine::Color color,
                           Engine::TextAlignment alignment) const {
    auto& label = Node(parent, name, box).AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Text must not catch the pointer, or a button's label would cover the image that takes its
    // clicks.
    label.SetRaycastTarget(false);
    return label;
}

Engine::Button& UiKit::Button(Engine::GameObject& parent, const std::string& name, Box box,
                              const std::string& sprite, const std::string& label,
                              int labelSize) const {
    Engine::Image& image = Image(parent, name, box, sprite);
    if (!label.empty()) {
        Label(image.Owner(), "Label", Box::Fill(), label, labelSize);
    }
    return image.Owner().AddComponent<Engine::Button>();
}

Handlers::CanvasGroupHandler& UiKit::Fader(Engine::GameObject& object, float seconds,
                                           bool shown) const {
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    // The starting state is set on the group directly; the handler receives only the fade time.
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
    return object.AddComponent<Handlers::CanvasGroupHandler>(seconds);
}

}  // namespace Quillbarrow::Scenes::Ui
