#pragma once

#include "Engine/Input/InputSystem.h"
#include "Engine/Ui/IPointerSource.h"

namespace Quillbarrow::App {

// The UI's pointer: the input system's merged mouse and primary touch of this frame. The input
// system must outlive it (the UI module that holds it is added after the input system).
class InputSystemPointer final : public Engine::IPointerSource {
public:
    explicit InputSystemPointer(const Engine::InputSystem& input) : _input(input) {}

    [[nodiscard]] Engine::PointerState ReadPointer() override { return _input.Pointer(); }

private:
    const Engine::InputSystem& _input;
};

}  // namespace Quillbarrow::App
