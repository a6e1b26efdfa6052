#pragma once

// The container names types in its set-up messages the way the runtime does.
#include "Engine/Core/TypeName.h"
