/*
 * Animates the coin icon's scale and clears the shared Instance pointer when its holder is
 * destroyed.
 */
#include "Scripts/Concretes/Handlers/InGameCoinSpriteAnimationHandler.h"

#include "Engine/Tween/Tweens.h"

namespace Quillbarrow::Handlers {

Engine::Tween InGameCoinSpriteAnimationHandler::PlayAnimationSequence() {
    // Four yoyo loops of 0.15 seconds take 0.6 seconds and end back at the starting scale.
    return Engine::Tweens::Scale(GetTransform(), PunchScale, PunchSeconds)
        .SetEase(Engine::Ease::OutQuad)
        .SetLoops(PunchLoops, Engine::LoopType::Yoyo)
        .OnComplete([this] { SetScale(1.0f); });
}

void InGameCoinSpriteAnimationHandler::SetScale(float scale) {
    GetTransform().SetLocalScale({scale, scale, scale});
}

void InGameCoinSpriteAnimationHandler::OnDestroy() {
    // A newer icon may have replaced this one in Awake; its pointer must survive.
    if (Instance == this) {
        Instance = nullptr;
    }
}

}  // namespace Quillbarrow::Handlers
