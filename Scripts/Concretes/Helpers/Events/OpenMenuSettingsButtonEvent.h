#pragma once

#include "Scripts/Abstracts/Events/IEvent.h"

namespace Quillbarrow::Helpers::Events {

// The menu settings panel's open button was clicked.
struct OpenMenuSettingsButtonEvent : Abstracts::Events::IEvent {};

}  // namespace Quillbarrow::Helpers::Events
