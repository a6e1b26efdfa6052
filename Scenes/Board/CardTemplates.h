#pragma once

#include <map>
#include <string>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Concretes/Controllers/CardController.h"

namespace Quillbarrow::Scenes::Board {

// The object templates of the six card kinds, by the names the kinds' "_template" gives: a frame
// that carries the highlight outline, a background in the level's colour, the kind's picture,
// the damage text (shown while stopped) and the mana badge (shown while started).
class CardTemplates {
public:
    using Templates =
        std::map<std::string, Engine::ComponentTemplate<Controllers::CardController>, std::less<>>;

    // The sprites are read from the library when a card is made; null draws plain cards.
    [[nodiscard]] static Templates All(const Engine::SpriteLibrary* sprites);
};

}  // namespace Quillbarrow::Scenes::Board
