/*
 * Adds a punch of the coin icon to the counting balance. It reuses the base's BeginCount and
 * EndSequence and puts the icon's animation between them.
 */
#include "Scripts/Concretes/Uis/InGameCoinDisplayWithAnimation.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Uis {

void InGameCoinDisplayWithAnimation::Start() {
    if (!_inGameCoinSpriteAnimationHandler) {
        Engine::Log::Warning("InGameCoinDisplayWithAnimation on '" + Owner().Name() +
                             "': no coin icon; the balance counts without its punch.");
    }
}

void InGameCoinDisplayWithAnimation::OnDisable() {
    InGameCoinDisplay::OnDisable();
    RestoreIcon();  // a punch cut short would leave the icon shrunk
}

void InGameCoinDisplayWithAnimation::InsideAttachEventProcess(int value) {
    const int start = BeginCount(value);
    Handlers::InGameCoinSpriteAnimationHandler* icon = _inGameCoinSpriteAnimationHandler.Get();
    // Only a rise punches: 100 to 150 does, 150 to 120 does not.
    if (icon && start < value) {
        // Inserted before EndSequence appends its callback, so the final value and the icon's
        // normal size come after the punch.
        _currentSequence.Insert(0.0f, icon->PlayAnimationSequence());
    }
    EndSequence(value);
}

void InGameCoinDisplayWithAnimation::AppendCallback(int value) {
    InGameCoinDisplay::AppendCallback(value);
    RestoreIcon();
}

void InGameCoinDisplayWithAnimation::RestoreIcon() {
    if (Handlers::InGameCoinSpriteAnimationHandler* icon =
            _inGameCoinSpriteAnimationHandler.Get()) {
        icon->SetScale(1.0f);
    }
}

}  // namespace Quillbarrow::Uis
