#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tween.h"

namespace Quillbarrow::Handlers {

// The in-battle coin icon: the target of every coin flight, and its punch.
class InGameCoinSpriteAnimationHandler final : public Engine::Component {
public:
    static constexpr float PunchScale = 0.85f;
    static constexpr float PunchSeconds = 0.15f;
    static constexpr int PunchLoops = 4;

    // The icon of the running battle; null when there is none (it clears itself when destroyed).
    static inline InGameCoinSpriteAnimationHandler* Instance = nullptr;

    [[nodiscard]] Engine::Transform& Transform() const { return GetTransform(); }
    // Squeezes the icon back and forth, then leaves it at its full size.
    Engine::Tween PlayAnimationSequence();
    void SetScale(float scale);

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};

}  // namespace Quillbarrow::Handlers
