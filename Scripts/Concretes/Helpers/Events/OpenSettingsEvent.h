#pragma once

#include "Scripts/Abstracts/Events/IEvent.h"

namespace Quillbarrow::Helpers::Events {

// The in-battle settings button was clicked.
struct OpenSettingsEvent : Abstracts::Events::IEvent {};

}  // namespace Quillbarrow::Helpers::Events
