/*
 * Names an action's phases; a value-initialized phase is Disabled.
 */
#pragma once

namespace Quillbarrow::Engine {

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

}  // namespace Quillbarrow::Engine
