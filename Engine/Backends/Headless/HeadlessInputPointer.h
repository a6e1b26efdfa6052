#pragma once

#include "Engine/Ui/IPointerSource.h"

namespace Quillbarrow::Engine {

// The UI's pointer, read from the current runtime's input system, so menus and the game see the
// same presses. Used with every backend; add the input system before the UI module so the UI
// reads this frame's state.
class HeadlessInputPointer final : public IPointerSource {
public:
    PointerFrame ReadPointer() override;
};

}  // namespace Quillbarrow::Engine
