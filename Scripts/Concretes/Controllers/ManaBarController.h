#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/Controllers/IPlayerController.h"

namespace Quillbarrow::Controllers {

// Draws the mana pool: the image's fill follows the mana over a short tween, and every text
// reads "mana/capacity" with the mana rounded up.
class ManaBarController final : public Engine::Component, public Engine::IInjectable {
public:
    ManaBarController(Engine::Image& manaImage, std::vector<Engine::Text*> manaTexts,
                      float fillTransitionDuration = 0.1f);

    void Constructor(Abstracts::Controllers::IPlayerController& playerController) {
        _playerController = &playerController;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &ManaBarController::Constructor);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleMana(float value);

    float _fillTransitionDuration;
    Engine::Ref<Engine::Image> _manaImage;
    std::vector<Engine::Ref<Engine::Text>> _manaTexts;
    Abstracts::Controllers::IPlayerController* _playerController = nullptr;
    Engine::Tween _fillTween;
    Engine::Subscription _manaSubscription;
};

}  // namespace Quillbarrow::Controllers
