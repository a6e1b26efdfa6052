#pragma once

#include "Scripts/Abstracts/Events/IEvent.h"

namespace Quillbarrow::Helpers::Events {

// The menu's battle button was pressed; the loading cover fades in.
struct BattleButtonPressEvent : Abstracts::Events::IEvent {};

}  // namespace Quillbarrow::Helpers::Events
