/*
 * Reads the menu tutorials by giving the shared list reader the menu's flag table and its own way
 * of collecting steps. ReadSteps runs once for each tutorial entry and fills that tutorial's list.
 */
#include "Scripts/Concretes/Tutorials/MenuInfoModelReader.h"

namespace Quillbarrow::Tutorials {

namespace {

using Models::MenuInfoModel;

// The step flags in the order the tutorial builds them; the first one set wins.
constexpr TutorialListReader::Flag<MenuInfoModel> Flags[] = {
    {"IsBattleButton", &MenuInfoModel::IsBattleButton},
    {"IsOpenCardLock", &MenuInfoModel::IsOpenCardLock},
    {"IsBattlePageButton", &MenuInfoModel::IsBattlePageButton},
    {"IsSelectHero", &MenuInfoModel::IsSelectHero},
};

// An entry without a flag is skipped and reading goes on, but a battle button step ends the list.
void ReadSteps(const Helpers::ContentReader& entry, std::vector<MenuInfoModel>& steps) {
    const std::vector<Helpers::ContentReader> entries = entry.Array("_waveInfoModels");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        MenuInfoModel step;
        if (!TutorialListReader::ReadFlags(entries[i], Flags, step)) {
            continue;
        }
        steps.push_back(step);
        // With three entries and the battle button at index 0, entry 1 gets the single warning and
        // entries 1 and 2 are dropped. As the last entry it has nothing after it, so no warning is
        // given.
        if (step.IsBattleButton && i + 1 < entries.size()) {
            entries[i + 1].Warn("",
                                "follows the battle button, which leaves the menu; it and the "
                                "steps after it are left out");
            return;
        }
    }
}

}  // namespace

std::vector<MenuInfoModelReader::Tutorial> MenuInfoModelReader::Read(std::string_view text,
                                                                     std::string file) {
    return TutorialListReader::Read<MenuInfoModel>(text, std::move(file), "tutorial_menu_",
                                                   ReadSteps);
}

}  // namespace Quillbarrow::Tutorials
