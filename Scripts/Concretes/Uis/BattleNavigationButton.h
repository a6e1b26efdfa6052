#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Concretes/Uis/NavigationButton.h"

namespace Quillbarrow::Uis {

// The battle button: raises BattleButtonPressEvent, so the loading cover fades in, and sets its
// state a second later. One battle starts however often it is clicked: clicks while its flow
// runs are ignored.
class BattleNavigationButton final : public NavigationButton {
public:
    static constexpr int DelayMilliseconds = 1000;

    explicit BattleNavigationButton(Enums::GameState gameState,
                                    Engine::Ref<Engine::Image> fingerImage = {})
        : NavigationButton(gameState), _fingerImage(std::move(fingerImage)) {}

    [[nodiscard]] Engine::Image* FingerImage() const { return _fingerImage.Get(); }
    [[nodiscard]] Engine::Button* Button() const { return GetButton(); }

protected:
    void HandleOnButtonClicked() override;

private:
    // Bound to this component.
    Engine::Task<> BattleProcessAsync();

    Engine::Ref<Engine::Image> _fingerImage;
    bool _isProcessing = false;
};

}  // namespace Quillbarrow::Uis
