// Saves progress over and over through the game's own save path, for tools/save-crash, which
// kills it at random moments and checks that what it saved survived whole.
//
//   SaveCrashDriver save <data-dir>   continues from the saved step; after every step is saved,
//                                     prints the step's number
//   SaveCrashDriver check <data-dir>  prints the saved step (each key must hold one step or the
//                                     step after it; see Check), or exits 1 naming what is wrong
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Concretes/DataAccessLayers/PlayerPrefsDataSaveLoadDal.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Managers/SaveLoadManager.h"
#include "Scripts/Concretes/Models/ChapterLevelDataModel.h"
#include "Scripts/Concretes/Models/HeroDataModel.h"
#include "Scripts/Concretes/Models/PlayerDataModel.h"
#include "Scripts/Concretes/Models/SoundSaveData.h"
#include "Scripts/Concretes/Uis/SoundToggleButton.h"

using namespace Quillbarrow;
using Helpers::ConstHelper;

namespace {

// What step n saves under each key: values the game can use, each telling its step apart from
// the next one's.
Models::PlayerDataModel Player(int n) {
    return {n, n % 7};
}
Models::ChapterLevelDataModel Chapter(int n) {
    return {0, 0, n % 2};
}
Models::HeroDataModel Hero(int n) {
    return {n % 2 == 0 ? Enums::SoldierType::ElfHeroArcher : Enums::SoldierType::WizardHero};
}
Models::SoundSaveData Sound(int n) {
    return {n % 2 == 0};
}

struct Store {
    explicit Store(const std::filesystem::path& directory)
        : preferences(directory), dal(preferences), service(dal) {}
    Engine::Preferences preferences;
    DataAccessLayers::PlayerPrefsDataSaveLoadDal dal;
    Managers::SaveLoadManager service;
};

int SavedStep(Store& store) {
    return store.service.LoadDataProcess<Models::PlayerDataModel>(ConstHelper::PlayerSaveKey)
        .MenuCoin;
}

int Save(const std::filesystem::path& directory) {
    Store store(directory);
    for (int n = SavedStep(store) + 1;; ++n) {
        store.service.SaveDataProcess(ConstHelper::PlayerSaveKey, Player(n));
        store.service.SaveDataProcess(ConstHelper::ChapterLevelKey, Chapter(n));
        store.service.SaveDataProcess(ConstHelper::HeroCardKey, Hero(n));
        store.service.SaveDataProcess(Uis::SoundToggleButton::SOUND_KEY, Sound(n));
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

template <class T>
bool Same(const T& a, const T& b) {
    return Engine::JsonRecords::Write(a) == Engine::JsonRecords::Write(b);
}

// Keys are saved in order, so a step cut short leaves the first keys at step n + 1 and the rest
// at n, where n is the player key's step or the one before it.
int Check(const std::filesystem::path& directory) {
    Engine::LogCapture log;
    Store store(directory);
    const int n = SavedStep(store);
    auto& s = store.service;
    const auto chapter =
        s.LoadDataProcess<Models::ChapterLevelDataModel>(ConstHelper::ChapterLevelKey, Chapter(0));
    const auto hero = s.LoadDataProcess<Models::HeroDataModel>(ConstHelper::HeroCardKey, Hero(0));
    const auto sound =
        s.LoadDataProcess<Models::SoundSaveData>(Uis::SoundToggleButton::SOUND_KEY, Sound(0));
    // How many of the three later keys hold step n; the rest must hold step n - 1.
    const bool atN[] = {Same(chapter, Chapter(n)), Same(hero, Hero(n)), Same(sound, Sound(n))};
    const bool atBefore[] = {Same(chapter, Chapter(n - 1)), Same(hero, Hero(n - 1)),
                             Same(sound, Sound(n - 1))};
    bool consistent = false;
    for (int saved = 0; saved <= 3 && !consistent; ++saved) {
        consistent = true;
        for (int key = 0; key < 3; ++key) {
            consistent = consistent && (key < saved ? atN[key] : atBefore[key]);
        }
    }
    const bool fresh = !s.HasKeyAvailable(ConstHelper::PlayerSaveKey);
    if (!log.Lines().empty()) {
        std::fprintf(stderr, "check: the store warned: %s\n", log.Lines().front().message.c_str());
        return 1;
    }
    if (!fresh && !consistent) {
        std::fprintf(stderr, "check: the keys do not hold step %d or the step before it\n", n);
        return 1;
    }
    std::printf("%d\n", n);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: SaveCrashDriver save|check <data-dir>\n");
        return 2;
    }
    const std::string_view mode = argv[1];
    const std::filesystem::path directory = argv[2];
    if (mode == "save") {
        return Save(directory);
    }
    if (mode == "check") {
        return Check(directory);
    }
    std::fprintf(stderr, "SaveCrashDriver: unknown mode %s\n", argv[1]);
    return 2;
}
