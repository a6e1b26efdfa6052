/*
 * Shows the player's mana as a fill and as text. Start subscribes to the player controller's
 * current mana, and each value reaches HandleMana, which eases the fill while the text changes at
 * once.
 */
#include "Scripts/Concretes/Controllers/ManaBarController.h"

#include <cmath>

#include "Engine/Ui/NumberFormat.h"
#include "Engine/Ui/UiTweens.h"

namespace Quillbarrow::Controllers {

ManaBarController::ManaBarController(Engine::Image& manaImage, std::vector<Engine::Text*> manaTexts,
                                     float fillTransitionDuration)
    : _fillTransitionDuration(fillTransitionDuration), _manaImage(manaImage) {
    for (Engine::Text* text : manaTexts) {
        _manaTexts.emplace_back(text);
    }
}

void ManaBarController::Start() {
    if (!_playerController) {
        return;
    }
    _manaSubscription =
        _playerController->CurrentMana().Subscribe([this](float value) { HandleMana(value); });
}

void ManaBarController::OnDestroy() {
    _fillTween.Kill();
    _manaSubscription.Dispose();
}

void ManaBarController::HandleMana(float value) {
    const float maxMana = _playerController->MaxMana();
    // Stops the previous transition, or two tweens would pull the same image towards different
    // fills.
    _fillTween.Kill();
    if (Engine::Image* image = _manaImage.Get()) {
        // Mana 4.2 of 10 gives a fill of 0.42 and, rounded up, the text "5/10". A maximum of 0
        // gives an empty bar instead of a division by zero.
        const float fill = maxMana > 0.0f ? value / maxMana : 0.0f;
        _fillTween = Engine::UiTweens::Fill(*image, fill, _fillTransitionDuration);
        _fillTween.SetEase(Engine::Ease::OutQuad);
    }
    const std::string text =
        Engine::NumberFormat::Composite("{0:0}/{1:0}", {std::ceil(value), maxMana});
    for (const Engine::Ref<Engine::Text>& manaText : _manaTexts) {
        if (Engine::Text* shown = manaText.Get()) {
            shown->SetText(text);
        }
    }
}

}  // namespace Quillbarrow::Controllers
