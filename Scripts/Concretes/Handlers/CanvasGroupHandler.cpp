/*
 * Runs a canvas group's alpha to a target with a tween and switches its input flags at the end.
 */
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"

#include "Engine/Tween/Tweens.h"
#include "Scripts/Concretes/Helpers/MonoExtensions.h"

namespace Quillbarrow::Handlers {

void CanvasGroupHandler::Awake() {
    Helpers::MonoExtensions::GetReference(*this, _canvasGroup);
}

void CanvasGroupHandler::FadeInOutProcess(float value, float duration, bool isValue) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // Without a group no tween starts, and nothing reports it to the caller.
    if (!group) {
        return;
    }
    // The tween dies with the group, so the functions may hold it by pointer.
    Engine::Tweens::To<float>([group] { return group->Alpha(); },
                              [group](float alpha) { group->SetAlpha(alpha); }, value, duration)
        .BindTo(group->Lifetime())
        .SetTarget(group)
        .OnComplete([group, isValue] {
            // Until the tween completes, the group keeps its earlier flags, so a panel fading out
            // can still take clicks.
            group->SetInteractable(isValue);
            group->SetBlocksRaycasts(isValue);
        });
}

}  // namespace Quillbarrow::Handlers
