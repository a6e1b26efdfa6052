/*
 * Gives each sound a fixed one-byte number and a printable name. Callers such as the win and lose
 * panel name a sound by its enumerator and leave the playing to the sound service.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Quillbarrow::Enums {

enum class SoundName : std::uint8_t {
    // The numbers are written out, so adding or moving a line does not shift the others; 16 is the
    // next free one.
    None = 0,
    Win = 1,
    Lose = 2,
    WaveStart = 3,
    WaveEnd = 4,
    ButtonClick = 5,
    InGameCoin = 6,
    BallBounce = 7,
    BallTrigger = 8,
    CardPickupDrop = 9,
    CardMerge = 10,
    FireProjectile = 11,
    EnemyOneDamage = 12,
    Explosive = 13,
    WallTakeDamage = 14,
    Heal = 15,
};

// The enumerator's own name, as the log shows it; empty for a value outside the enum.
[[nodiscard]] constexpr std::string_view ToString(SoundName value) {
    // There is no default case, which lets a compiler warn when a new enumerator has no name here.
    // The views point at string literals, so they stay valid for the whole run.
    switch (value) {
        case SoundName::None:
            return "None";
        case SoundName::Win:
            return "Win";
        case SoundName::Lose:
            return "Lose";
        case SoundName::WaveStart:
            return "WaveStart";
        case SoundName::WaveEnd:
            return "WaveEnd";
        case SoundName::ButtonClick:
            return "ButtonClick";
        case SoundName::InGameCoin:
            return "InGameCoin";
        case SoundName::BallBounce:
            return "BallBounce";
        case SoundName::BallTrigger:
            return "BallTrigger";
        case SoundName::CardPickupDrop:
            return "CardPickupDrop";
        case SoundName::CardMerge:
            return "CardMerge";
        case SoundName::FireProjectile:
            return "FireProjectile";
        case SoundName::EnemyOneDamage:
            return "EnemyOneDamage";
        case SoundName::Explosive:
            return "Explosive";
        case SoundName::WallTakeDamage:
            return "WallTakeDamage";
        case SoundName::Heal:
            return "Heal";
    }
    // Reached only by a cast from a number without an enumerator, such as 16.
    return {};
}

}  // namespace Quillbarrow::Enums
