/*
 * Checks that saved records survive being read, written and read again. Each input goes through
 * Check once for every record model and once each for a bare bool, int and float, so one text is
 * tried against every type listed.
 */
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Storage/JsonRecords.h"
#include "Fuzz/FuzzInput.h"
#include "Scripts/Concretes/DataAccessLayers/SavedRecordText.h"
#include "Scripts/Concretes/Models/CardHeroSaveLoadData.h"
#include "Scripts/Concretes/Models/ChapterLevelDataModel.h"
#include "Scripts/Concretes/Models/HapticSaveData.h"
#include "Scripts/Concretes/Models/HeroDataModel.h"
#include "Scripts/Concretes/Models/PageButtonDataModel.h"
#include "Scripts/Concretes/Models/PlayerDataModel.h"
#include "Scripts/Concretes/Models/SoundSaveData.h"

using namespace Quillbarrow;

namespace {

// A text that reads must write a text that reads again, and writing that gives the same text.
template <class T>
void Check(const std::string& text) {
    const auto read = Engine::JsonRecords::Read<T>(text);
    (void)DataAccessLayers::SavedRecordText::Read<T>("fuzz_key", text, T{});
    // Text that does not read as T is a normal outcome, not a failure. The read with a fallback
    // above has by then already run on it.
    if (!read) {
        return;
    }
    const std::string written = Engine::JsonRecords::Write(read.Value());
    const auto reread = Engine::JsonRecords::Read<T>(written);
    // The two written texts are compared with each other, not with the input, whose spacing may
    // differ. The empty check comes first because Value() needs a successful read.
    if (!reread || Engine::JsonRecords::Write(reread.Value()) != written) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    const std::string& text = input.Text();
    Check<Models::PlayerDataModel>(text);
    Check<Models::HeroDataModel>(text);
    Check<Models::ChapterLevelDataModel>(text);
    Check<Models::CardHeroSaveLoadData>(text);
    Check<Models::HapticSaveData>(text);
    Check<Models::SoundSaveData>(text);
    Check<Models::PageButtonDataModel>(text);
    Check<bool>(text);
    Check<int>(text);
    Check<float>(text);
    return 0;
}
