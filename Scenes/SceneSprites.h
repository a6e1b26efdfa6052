#pragma once

#include <string_view>

#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes {

// The runtime's sprite library with one sprite file read into it, unless the file's `probe`
// sprite is already defined (a runtime's render module reads the whole sprite folder when it is
// made). Null when the runtime draws nothing.
Engine::SpriteLibrary* EnsureSpriteFile(const SceneServices& services, std::string_view file,
                                        std::string_view probe);

}  // namespace Quillbarrow::Scenes
