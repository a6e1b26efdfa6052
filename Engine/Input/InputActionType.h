#pragma once

namespace Quillbarrow::Engine {

// Value: a continuous value, started when it leaves its default and canceled when it returns.
// Button: pressed while any bound control is held. PassThrough: every change is performed.
enum class InputActionType { Value, Button, PassThrough };

}  // namespace Quillbarrow::Engine
