#pragma once

#include "Engine/Core/ContentRegistry.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Concretes/Controllers/CardController.h"

namespace Quillbarrow::Scenes::Board {

// The object templates of the six card kinds, by the names the kinds' "_template" gives: a frame
// that carries the highlight outline, a background in the level's colour, the kind's picture,
// the damage text (shown while stopped) and the mana badge (shown while started). An unknown name
// gets a card of the same look whose picture is the missing sprite and whose pop does nothing.
class CardTemplates {
public:
    // Adds them to the registry once, before any kind is loaded. The sprites are read from the
    // library when a card is made; null draws plain cards.
    static void Register(Engine::ContentRegistry& names, const Engine::SpriteLibrary* sprites);
};

}  // namespace Quillbarrow::Scenes::Board
