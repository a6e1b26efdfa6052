#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/LayerMask.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Scripts/Abstracts/Controllers/ICardController.h"
#include "Scripts/Abstracts/Inputs/IInputReader.h"

namespace Quillbarrow::Engine {
class Camera;
}

namespace Quillbarrow::Abstracts::Controllers {

// The touch chain and the mana pool it spends. A tutorial that drives the input turns the
// controller's own loop off (SetTutorialValue) and calls the steps itself.
class IPlayerController {
public:
    using CardList = std::vector<Engine::Ref<ICardController>>;

    virtual ~IPlayerController() = default;

    // Moves the board's object to world y in 1 s.
    virtual void DoMoveYDirection(float y) = 0;
    // True stops the per-frame loop (and cancels a chain being drawn), false lets it run.
    virtual void CanTouchOrNot(bool value) = 0;
    virtual void CheckInput() = 0;
    virtual void ManaProcess() = 0;
    virtual void InputDownProcess() = 0;
    virtual void InputUpProcess() = 0;
    [[nodiscard]] virtual bool IsInputUp() const = 0;
    [[nodiscard]] virtual Engine::Camera* Camera() const = 0;
    [[nodiscard]] virtual Inputs::IInputReader& InputReader() const = 0;
    [[nodiscard]] virtual Engine::LayerMask LayerMask() const = 0;
    virtual void SetTutorialValue(bool value) = 0;
    [[nodiscard]] virtual float MaxMana() const = 0;
    [[nodiscard]] virtual Engine::ReactiveProperty<float>& CurrentMana() = 0;
    [[nodiscard]] virtual bool CanManaUpgradeable() const = 0;
    [[nodiscard]] virtual bool CanManaSpeedUpgradeable() const = 0;
    // Each does nothing once its table's last level is reached.
    virtual void IncreaseManaLevel() = 0;
    virtual void IncreaseManaSpeedLevel() = 0;
    [[nodiscard]] virtual int ManaLevel() const = 0;
    [[nodiscard]] virtual int ManaSpeedLevel() const = 0;
    [[nodiscard]] virtual Engine::ReactiveProperty<float>& CurrentManaSpeed() = 0;
    // The chain being drawn, in drawing order.
    [[nodiscard]] virtual const CardList& SelectedCards() const = 0;
    [[nodiscard]] virtual bool IsInputDown() const = 0;
    // Drops the chain being drawn.
    virtual void NegativeCardProcess() = 0;
    virtual void NegativeInputs() = 0;
    virtual void SetManaToFull() = 0;
};

}  // namespace Quillbarrow::Abstracts::Controllers
