#pragma once

#include <algorithm>

#include "Engine/Core/Component.h"

namespace Quillbarrow::Engine {

// Fades and gates a UI subtree: alpha multiplies the opacity of everything below it (nested
// groups multiply); interactable off makes every button below it unclickable; blocks-raycasts
// off lets pointer hits pass through everything below it to what lies beneath.
class CanvasGroup : public Component {
public:
    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Quillbarrow::Engine
