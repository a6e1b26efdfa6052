#pragma once

#include "Scripts/Abstracts/Events/IEvent.h"

namespace Quillbarrow::Helpers::Events {

// The menu settings panel's close button was clicked.
struct CloseMenuSettingsButtonEvent : Abstracts::Events::IEvent {};

}  // namespace Quillbarrow::Helpers::Events
