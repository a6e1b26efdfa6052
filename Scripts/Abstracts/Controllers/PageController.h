#pragma once

#include "Engine/Core/Component.h"

namespace Quillbarrow::Abstracts::Controllers {

// One page of the menu.
class PageController : public Engine::Component {};

}  // namespace Quillbarrow::Abstracts::Controllers
