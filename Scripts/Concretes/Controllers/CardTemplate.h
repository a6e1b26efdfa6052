#pragma once

#include "Engine/Core/ContentKind.h"
#include "Engine/Core/ObjectTemplate.h"

namespace Quillbarrow::Controllers {

class CardController;

// The object template of a card kind, named by the kind's "_template".
using CardTemplate = Engine::ComponentTemplate<CardController>;

}  // namespace Quillbarrow::Controllers

namespace Quillbarrow::Engine {

// An unknown card template name resolves to a card that does nothing when popped; the board
// replaces this bare one with one that looks like a card and shows the missing sprite.
template <>
struct ContentKind<Controllers::CardTemplate> {
    static constexpr const char* Name = "card template";
    static Controllers::CardTemplate Placeholder();
};

}  // namespace Quillbarrow::Engine
