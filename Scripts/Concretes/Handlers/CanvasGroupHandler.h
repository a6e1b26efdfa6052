#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Quillbarrow::Handlers {

// Fades a panel's canvas group in and out; the panel becomes clickable, or lets clicks through,
// when its fade ends. A later fade does not stop an earlier one: both run to their end.
class CanvasGroupHandler : public Engine::Component {
public:
    static constexpr float DefaultDuration = 0.5f;

    explicit CanvasGroupHandler(float duration = DefaultDuration) : _duration(duration) {}

    // Tweens the alpha to value over duration seconds, then sets interactable and
    // blocks-raycasts to isValue.
    void FadeInOutProcess(float value, float duration, bool isValue);
    void FadeIn() { FadeInOutProcess(1.0f, _duration, true); }
    void FadeOut() { FadeInOutProcess(0.0f, _duration, false); }

    [[nodiscard]] float Duration() const { return _duration; }
    void SetCanvasGroup(Engine::CanvasGroup& canvasGroup) { _canvasGroup = &canvasGroup; }

protected:
    // Scenes are assembled in code, so the reference is filled here when it was left empty.
    void Awake() override;

private:
    float _duration;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Quillbarrow::Handlers
