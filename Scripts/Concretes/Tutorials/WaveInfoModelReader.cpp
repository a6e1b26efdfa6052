/*
 * Reads the battle scene's tutorials through the shared list reader, adding what only this scene
 * has: the cells of a card move. ReadSteps goes through a tutorial's entries and keeps those that
 * ReadStep accepts; a rejected entry does not stop the ones after it.
 */
#include "Scripts/Concretes/Tutorials/WaveInfoModelReader.h"

namespace Quillbarrow::Tutorials {

namespace {

using Models::WaveInfoModel;

// The step flags in the order the tutorial builds them; the first one set wins.
constexpr TutorialListReader::Flag<WaveInfoModel> Flags[] = {
    {"IsCardMove", &WaveInfoModel::IsCardMove},
    {"IsFightButtonClick", &WaveInfoModel::IsFightButtonClick},
    {"IsArcherButtonClick", &WaveInfoModel::IsArcherButtonClick},
    {"IsWizardButtonClick", &WaveInfoModel::IsWizardButtonClick},
    {"IsWarriorButtonClick", &WaveInfoModel::IsWarriorButtonClick},
    {"IsRefreshManaButtonClick", &WaveInfoModel::IsRefreshManaButtonClick},
    {"IsMoreManaButtonClick", &WaveInfoModel::IsMoreManaButtonClick},
    {"IsBuffButtonClick", &WaveInfoModel::IsBuffButtonClick},
    {"IsExtraNodeClick", &WaveInfoModel::IsExtraNodeClick},
};

// False means that the step must not be used, even though some of its fields may already be
// filled.
bool ReadStep(const Helpers::ContentReader& entry, WaveInfoModel& step) {
    if (!TutorialListReader::ReadFlags(entry, Flags, step)) {
        return false;
    }
    // Cells are read only for a card move. Its flag stands first in the table, so when it is set
    // it is also the one that counts, whatever else is set.
    if (step.IsCardMove) {
        for (const Helpers::ContentReader& cell : entry.Array("GridIndexs")) {
            // A coordinate falls back to 0, and the cells keep the order of the file, which is the
            // order in which the chain has to be drawn.
            step.GridIndexs.push_back({cell.Int("x", 0), cell.Int("y", 0)});
        }
        // A card move without cells would leave the player no chain to draw.
        if (step.GridIndexs.empty()) {
            entry.Warn("GridIndexs", "holds no cell; the step is left out");
            return false;
        }
    }
    return true;
}

void ReadSteps(const Helpers::ContentReader& entry, std::vector<WaveInfoModel>& steps) {
    for (const Helpers::ContentReader& stepEntry : entry.Array("_waveInfoModels")) {
        WaveInfoModel step;
        if (ReadStep(stepEntry, step)) {
            steps.push_back(std::move(step));
        }
    }
}

}  // namespace

std::vector<WaveInfoModelReader::Tutorial> WaveInfoModelReader::Read(std::string_view text,
                                                                     std::string file) {
    // The prefix serves tutorials without a usable key: the one at index 3 becomes
    // "tutorial_game_3", apart from the menu's fallback keys.
    return TutorialListReader::Read<WaveInfoModel>(text, std::move(file), "tutorial_game_",
                                                   ReadSteps);
}

}  // namespace Quillbarrow::Tutorials
