#pragma once

#include "Engine/Ui/IPointerSource.h"

namespace Quillbarrow::App {

// The UI's pointer: the input system's merged mouse and primary touch of this frame.
class InputSystemPointer final : public Engine::IPointerSource {
public:
    [[nodiscard]] Engine::PointerFrame ReadPointer() override;
};

}  // namespace Quillbarrow::App
