#pragma once

#include <string_view>

#include "Engine/Animation/Animator.h"

namespace Quillbarrow::Helpers {

// Keys of the saved records and process-wide values shared by unrelated code.
class ConstHelper {
public:
    static constexpr std::string_view PlayerSaveKey = "player_save_key";
    static constexpr std::string_view ChapterLevelKey = "chapter_level_key";
    static constexpr std::string_view HeroCardKey = "hero_card_data";
    static constexpr std::string_view NewChapterKey = "new_chapter_key";

    // Animator parameter identifiers, fixed at first use.
    [[nodiscard]] static int AttackTrigger() {
        static const int id = Engine::Animator::StringToHash("Attack");
        return id;
    }
    [[nodiscard]] static int IsWalk() {
        static const int id = Engine::Animator::StringToHash("IsWalking");
        return id;
    }
    [[nodiscard]] static int DyingTrigger() {
        static const int id = Engine::Animator::StringToHash("Dying");
        return id;
    }

    // Index of the next stored random seed of the enemy spawner; restarts at 0 every run.
    static inline int SeedIndex = 0;
};

}  // namespace Quillbarrow::Helpers
