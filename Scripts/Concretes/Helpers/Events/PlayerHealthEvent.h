#pragma once

#include "Scripts/Abstracts/Events/IEvent.h"

namespace Quillbarrow::Helpers::Events {

// The wall's current health, raised whenever it changes.
struct PlayerHealthEvent : Abstracts::Events::IEvent {
    float CurrentHealth = 0.0f;
};

}  // namespace Quillbarrow::Helpers::Events
