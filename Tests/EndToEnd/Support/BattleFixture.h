#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Math/Float2.h"
#include "Scripts/Abstracts/Controllers/ICardController.h"
#include "Scripts/Concretes/Enums/GameState.h"
#include "Tests/EndToEnd/Support/GameFixture.h"

namespace Quillbarrow::Tests {

// The battle scene with the windowed app's input road: SDL's event queue, drained by the event
// pump into the SDL pointer source, the input system and the UI's pointer; drawn offscreen. The
// player has finished the battle tutorials: nothing leads or takes the input.
class BattleFixture : public GameFixture {
protected:
    BattleFixture();

    using GameFixture::Find;
    // The first component of that type in the active scene.
    template <class T>
    T& Find() {
        T* found = Rt().Scenes().ActiveScene()->FindFirst<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    Enums::GameState State();

    // Mouse events as SDL queues them: window pixels, origin at the top left.
    void Mouse(Uint32 type, Engine::Float2 at);
    void Click(Engine::Float2 at);
    // The screen point of a UI object's centre (game pixels, y up).
    Engine::Float2 CentreOf(const char* name);
    Engine::Float2 ScreenOfCell(int x, int y);
    Abstracts::Controllers::ICardController* CardAt(int x, int y);
    // The board is full and the shop stands open before the first wave.
    void ReachTheFirstShop();
    // The frame as a player sees it, saved in the data directory (and in $QB_SHOT_DIR when set,
    // to look at by hand).
    void Shot(const std::string& name);
};

}  // namespace Quillbarrow::Tests
