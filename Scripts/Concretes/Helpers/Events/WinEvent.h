#pragma once

#include "Scripts/Abstracts/Events/IEvent.h"

namespace Quillbarrow::Helpers::Events {

// Asks the game manager to set Win.
struct WinEvent : Abstracts::Events::IEvent {};

}  // namespace Quillbarrow::Helpers::Events
