#pragma once

#include "Engine/Core/ContentReader.h"

namespace Quillbarrow::Helpers {

// The data assets read their fields through the engine's one content reader, with its error
// policy (see Engine/Core/ContentReader.h): every field listed, each problem reported with the
// file and field path, a fallback, and the rest of the file read.
using ContentReader = Engine::ContentReader;

}  // namespace Quillbarrow::Helpers
