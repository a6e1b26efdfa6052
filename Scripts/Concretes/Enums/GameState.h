#pragma once

#include <cstdint>
#include <string_view>

namespace Quillbarrow::Enums {

enum class GameState : std::uint8_t {
    None = 0,
    Menu = 1,
    Game = 2,
    Start = 3,
    Stop = 4,
    Pause = 5,
    Win = 6,
    Lose = 7,
    CheckWin = 8,
};

// The enumerator's own name, as the log shows it; empty for a value outside the enum.
[[nodiscard]] constexpr std::string_view ToString(GameState value) {
    switch (value) {
        case GameState::None:
            return "None";
        case GameState::Menu:
            return "Menu";
        case GameState::Game:
            return "Game";
        case GameState::Start:
            return "Start";
        case GameState::Stop:
            return "Stop";
        case GameState::Pause:
            return "Pause";
        case GameState::Win:
            return "Win";
        case GameState::Lose:
            return "Lose";
        case GameState::CheckWin:
            return "CheckWin";
    }
    return {};
}

}  // namespace Quillbarrow::Enums
