#pragma once

#include "Scripts/Abstracts/Events/IEvent.h"

namespace Quillbarrow::Helpers::Events {

// The live enemy count of the running wave.
struct EnemyCountUpdateEvent : Abstracts::Events::IEvent {
    int EnemyCount = 0;
};

}  // namespace Quillbarrow::Helpers::Events
