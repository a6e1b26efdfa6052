/*
 * Fills the shared sprite library on demand, taking one probe sprite as the sign for a whole file.
 */
#include "Scenes/SceneSprites.h"

#include <string>

namespace Quillbarrow::Scenes {

Engine::SpriteLibrary* EnsureSpriteFile(const SceneServices& services, std::string_view file,
                                        std::string_view probe) {
    if (!services.render) {
        return nullptr;
    }
    Engine::SpriteLibrary& sprites = services.render->Sprites();
    if (!sprites.Find(probe).IsValid()) {
        const auto text = services.resources.ReadText(file);
        // A file that cannot be read is passed on as empty text, still under its name.
        sprites.LoadDefinitions(text.value_or(std::string()), file);
    }
    return &sprites;
}

}  // namespace Quillbarrow::Scenes
