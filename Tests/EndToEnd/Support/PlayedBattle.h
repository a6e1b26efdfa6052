#pragma once

#include <functional>
#include <string>

#include "Scripts/Concretes/Enums/GameState.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"
#include "Tests/EndToEnd/Support/GameFixture.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

namespace Quillbarrow::Tests {

// A game fixture whose active battle a scripted player plays to its end: it draws the player's
// chains through SDL's event queue while a wave runs, taps the upgrades it buys and the fight
// button in the shop, and reports how the battle ended.
class PlayedBattle : public GameFixture {
protected:
    struct Outcome {
        Enums::GameState end = Enums::GameState::Menu;  // Win, Lose, or another when unfinished
        float wall = -1.0f;                             // the wall's health left
        int waves = 0;                                  // waves cleared
        int waveCount = 0;                              // waves of the level
        double seconds = 0.0;                           // of play, on the fake clock
    };
    static constexpr int FramesPerSecond = 60;

    explicit PlayedBattle(
        App::RuntimeBackends::Render render = App::RuntimeBackends::Render::DrawListOnly);
    ~PlayedBattle() override;

    // Saves the progress a battle starts from, before its scene is loaded.
    void SaveProgress(int chapter, int level);
    // Plays the active battle scene until it is won or lost, or for maxSeconds of play.
    Outcome PlayBattle(ScriptedPlayer& player, int maxSeconds = 600);
    // The same, stopping early once done holds (checked between the player's moves).
    Outcome PlayUntil(ScriptedPlayer& player, const std::function<bool()>& done,
                      int maxSeconds = 600);
    // Taps each upgrade the player wants that it can pay for, then the fight button.
    void Shop(ScriptedPlayer& player);
    [[nodiscard]] Enums::GameState State();

    // The wall's health as the battle world last reported it; -1 before the first report.
    [[nodiscard]] float Wall() const { return _wall; }

private:
    bool Buy(const std::string& name);
    void OnWallHealth(Helpers::Events::PlayerHealthEvent event);

    Helpers::Events::EventBinding<Helpers::Events::PlayerHealthEvent> _wallBinding;
    float _wall = -1.0f;
    float _wallMax = -1.0f;
};

}  // namespace Quillbarrow::Tests
