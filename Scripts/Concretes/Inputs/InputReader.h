#pragma once

#include "Engine/Input/InputActionEvent.h"
#include "Scripts/Abstracts/Inputs/IInputReader.h"
#include "Scripts/Concretes/Inputs/InputSystem_Actions.h"

namespace Quillbarrow::Inputs {

// Reads the pointer through the "Player" map: the position as the input layer reports it, and
// the press and release of "Touch" in the current frame.
class InputReader final : public Abstracts::Inputs::IInputReader {
public:
    explicit InputReader(const Engine::Resources& resources);
    ~InputReader() override;
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    [[nodiscard]] Engine::Float2 TouchPosition() const override { return _touchPosition; }
    [[nodiscard]] bool IsTouchDown() const override;
    [[nodiscard]] bool IsTouchUp() const override;

private:
    void HandleTouchPosition(const Engine::InputAction& action);

    InputSystem_Actions _input;
    Engine::Float2 _touchPosition{};
    Engine::InputActionEvent::Handle _started = 0;
    Engine::InputActionEvent::Handle _performed = 0;
    Engine::InputActionEvent::Handle _canceled = 0;
};

}  // namespace Quillbarrow::Inputs
