#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Math/Float2.h"
#include "Engine/Math/Int2.h"
#include "Tests/EndToEnd/Support/GameFixture.h"

namespace Quillbarrow::Tutorials {
class Level1TutorialController;
}

namespace Quillbarrow::Tests {

// The game from a fresh data directory with the player's view of its tutorials: which finger is
// shown and where it points, in the menu (the targets' own finger images) and in the battle (the
// tutorial's world finger).
class TutorialFixture : public GameFixture {
protected:
    // The first component of that kind in the active scene; a test failure when there is none.
    template <class T>
    T& Find() {
        T* found = Rt().Scenes().ActiveScene()->FindFirst<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    using GameFixture::Find;

    // The menu: the finger image shown, if any, and the screen point under its tip.
    [[nodiscard]] Engine::GameObject* MenuFinger();
    [[nodiscard]] Engine::Float2 MenuFingerTarget();
    bool WaitForMenuFinger(int maxFrames = 240);
    // The shown text whose box the finger's rectangle overlaps; empty when it covers none.
    [[nodiscard]] std::string TextUnderFinger(const Engine::GameObject& finger);

    // The battle: the tutorial whose finger is shown, if any; where its tip touches the screen;
    // the board cell under it; and the cells it passes over in one loop, the first one first.
    Tutorials::Level1TutorialController* Pointing();
    Engine::Float2 FingerTip();
    std::optional<Engine::Int2> CellUnderFinger();
    Engine::Float2 ScreenOfCell(Engine::Int2 cell);
    std::vector<Engine::Int2> FingerPath();
    bool WaitForFinger(int maxFrames = 240);
    // Clears the wave on the board: its last enemy gone, the level checks for the win.
    void EndTheWave();
};

}  // namespace Quillbarrow::Tests
