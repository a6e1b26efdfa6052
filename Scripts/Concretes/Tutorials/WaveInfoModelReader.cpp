#include "Scripts/Concretes/Tutorials/WaveInfoModelReader.h"

#include <set>

#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::Tutorials {

namespace {

using Models::WaveInfoModel;

// The step flags in the order the tutorial builds them; the first one set wins.
struct Flag {
    const char* name;
    bool WaveInfoModel::*field;
};
constexpr Flag Flags[] = {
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

bool ReadStep(const Helpers::ContentReader& entry, WaveInfoModel& step) {
    std::vector<const char*> set;
    for (const Flag& flag : Flags) {
        step.*flag.field = entry.Has(flag.name) && entry.Bool(flag.name, false);
        if (step.*flag.field) {
            set.push_back(flag.name);
        }
    }
    if (set.empty()) {
        entry.Warn("", "sets no step flag; it is left out");
        return false;
    }
    if (set.size() > 1) {
        entry.Warn(set[1],
                   std::string("is set beside ") + set[0] + "; only " + set[0] + " is used");
    }
    if (step.IsCardMove) {
        for (const Helpers::ContentReader& cell : entry.Array("GridIndexs")) {
            step.GridIndexs.push_back({cell.Int("x", 0), cell.Int("y", 0)});
        }
        if (step.GridIndexs.empty()) {
            entry.Warn("GridIndexs", "holds no cell; the step is left out");
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<WaveInfoModelReader::Tutorial> WaveInfoModelReader::Read(std::string_view text,
                                                                     std::string file) {
    const auto content = Helpers::ContentReader::Parse(text, std::move(file));
    std::vector<Tutorial> tutorials;
    std::set<std::string> keys;
    const std::vector<Helpers::ContentReader> entries = content.Array("_tutorials");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Helpers::ContentReader& entry = entries[i];
        Tutorial tutorial;
        tutorial.key = entry.String("_key", "");
        if (tutorial.key.empty() || keys.count(tutorial.key) > 0) {
            const std::string fallback = "tutorial_game_" + std::to_string(i);
            entry.Warn("_key", (tutorial.key.empty() ? "is empty" : "repeats another key") +
                                   std::string("; the done flag is saved under \"") + fallback +
                                   "\"");
            tutorial.key = fallback;
        }
        keys.insert(tutorial.key);
        if (entry.Has("_tutorialIndex") && entry.Int("_tutorialIndex", 0) != 0) {
            entry.Warn("_tutorialIndex", "must be 0; the tutorial starts at its first step");
        }
        const std::vector<Helpers::ContentReader> steps = entry.Array("_waveInfoModels");
        for (const Helpers::ContentReader& stepEntry : steps) {
            WaveInfoModel step;
            if (ReadStep(stepEntry, step)) {
                tutorial.steps.push_back(std::move(step));
            }
        }
        if (tutorial.steps.empty()) {
            entry.Warn("_waveInfoModels", "holds no step; the tutorial is left out");
            continue;
        }
        tutorials.push_back(std::move(tutorial));
    }
    return tutorials;
}

}  // namespace Quillbarrow::Tutorials
