#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ui/ClickEvent.h"

namespace Quillbarrow::Engine {

// Clicked when the pointer is pressed and released over it (or over a graphic below it that
// has no button of its own nearer). It clicks only while interactable: its own flag, its object
// active and enabled, and every canvas group above it interactable.
class Button : public Component {
public:
    [[nodiscard]] ClickEvent& OnClick() { return _onClick; }
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool IsInteractable() const;

    // Runs the click listeners if the button is interactable; returns whether it did.
    bool Click();

private:
    ClickEvent _onClick;
    bool _interactable = true;
};

}  // namespace Quillbarrow::Engine
