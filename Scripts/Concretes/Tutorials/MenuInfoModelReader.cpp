#include "Scripts/Concretes/Tutorials/MenuInfoModelReader.h"

#include <set>

#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::Tutorials {

namespace {

using Models::MenuInfoModel;

// The step flags in the order the tutorial builds them; the first one set wins.
struct Flag {
    const char* name;
    bool MenuInfoModel::*field;
};
constexpr Flag Flags[] = {
    {"IsBattleButton", &MenuInfoModel::IsBattleButton},
    {"IsOpenCardLock", &MenuInfoModel::IsOpenCardLock},
    {"IsBattlePageButton", &MenuInfoModel::IsBattlePageButton},
    {"IsSelectHero", &MenuInfoModel::IsSelectHero},
};

bool ReadStep(const Helpers::ContentReader& entry, MenuInfoModel& step) {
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
    return true;
}

void ReadSteps(const Helpers::ContentReader& entry, std::vector<MenuInfoModel>& steps) {
    const std::vector<Helpers::ContentReader> entries = entry.Array("_waveInfoModels");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        MenuInfoModel step;
        if (!ReadStep(entries[i], step)) {
            continue;
        }
        steps.push_back(step);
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
    const auto content = Helpers::ContentReader::Parse(text, std::move(file));
    std::vector<Tutorial> tutorials;
    std::set<std::string> keys;
    const std::vector<Helpers::ContentReader> entries = content.Array("_tutorials");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Helpers::ContentReader& entry = entries[i];
        Tutorial tutorial;
        tutorial.key = entry.String("_key", "");
        if (tutorial.key.empty() || keys.count(tutorial.key) > 0) {
            const std::string fallback = "tutorial_menu_" + std::to_string(i);
            entry.Warn("_key", (tutorial.key.empty() ? "is empty" : "repeats another key") +
                                   std::string("; the done flag is saved under \"") + fallback +
                                   "\"");
            tutorial.key = fallback;
        }
        keys.insert(tutorial.key);
        if (entry.Has("_tutorialIndex") && entry.Int("_tutorialIndex", 0) != 0) {
            entry.Warn("_tutorialIndex", "must be 0; the tutorial starts at its first step");
        }
        ReadSteps(entry, tutorial.steps);
        if (tutorial.steps.empty()) {
            entry.Warn("_waveInfoModels", "holds no step; the tutorial is left out");
            continue;
        }
        tutorials.push_back(std::move(tutorial));
    }
    return tutorials;
}

}  // namespace Quillbarrow::Tutorials
