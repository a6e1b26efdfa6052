#pragma once

namespace Quillbarrow::Engine {

// When a binding's single instance comes into being: at its first request, or as soon as every
// installer of the scene has run.
enum class BindingCreation { Lazy, NonLazy };

}  // namespace Quillbarrow::Engine
