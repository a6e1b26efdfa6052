/*
 * Gives each soldier type, and the coin, health, bonus and bomb entries beside them, a fixed
 * one-byte number and a printable name.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Quillbarrow::Enums {

enum class SoldierType : std::uint8_t {
    // Zero is what a value-initialized SoldierType{} holds, so an unset type reads as None.
    None = 0,
    HumanWarrior = 1,
    ElfArcher = 2,
    Wizard = 3,
    // Each hero is its plain type plus 3: ElfArcher is 2 and ElfHeroArcher is 5.
    HumanHeroWarrior = 4,
    ElfHeroArcher = 5,
    WizardHero = 6,
    Coin = 7,
    Health = 8,
    Bonus = 9,
    Bomb = 10,
};

// The enumerator's own name, as the log shows it; empty for a value outside the enum.
[[nodiscard]] constexpr std::string_view ToString(SoldierType value) {
    switch (value) {
        case SoldierType::None:
            return "None";
        case SoldierType::HumanWarrior:
            return "HumanWarrior";
        case SoldierType::ElfArcher:
            return "ElfArcher";
        case SoldierType::Wizard:
            return "Wizard";
        case SoldierType::HumanHeroWarrior:
            return "HumanHeroWarrior";
        case SoldierType::ElfHeroArcher:
            return "ElfHeroArcher";
        case SoldierType::WizardHero:
            return "WizardHero";
        case SoldierType::Coin:
            return "Coin";
        case SoldierType::Health:
            return "Health";
        case SoldierType::Bonus:
            return "Bonus";
        case SoldierType::Bomb:
            return "Bomb";
    }
    // Reached only by a cast from a number without an enumerator, such as 11.
    return {};
}

}  // namespace Quillbarrow::Enums
