#pragma once

#include "Engine/Render/SpriteLibrary.h"

namespace Quillbarrow::App {

// The showcase's sprites, drawn by the program: a card, a brick wall, coins, icons.
struct ShowcaseArt {
    Engine::Sprite card;
    Engine::Sprite wall;
    Engine::Sprite coin;
    Engine::Sprite heart;
    Engine::Sprite star;
    Engine::Sprite shield;
    Engine::Sprite sword;
    Engine::Sprite bolt;
    Engine::Sprite spark;
    Engine::Sprite panel;
    Engine::Sprite band;
    Engine::Sprite bar;
    Engine::Sprite dial;
    Engine::Sprite button;

    static ShowcaseArt Define(Engine::SpriteLibrary& sprites);
};

}  // namespace Quillbarrow::App
