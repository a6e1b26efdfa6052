/*
 * Holds the checks of the shared reader that do not depend on the model type, so the header's
 * templates can call them for both scenes. They report problems as warnings and carry on with a
 * usable value where there is one.
 */
#include "Scripts/Concretes/Tutorials/TutorialListReader.h"

namespace Quillbarrow::Tutorials {

bool TutorialListReader::CheckFlags(const Helpers::ContentReader& entry,
                                    const std::vector<const char*>& set) {
    if (set.empty()) {
        entry.Warn("", "sets no step flag; it is left out");
        return false;
    }
    // With A, B and C set, the one warning is placed on B and says that only A is used.
    if (set.size() > 1) {
        entry.Warn(set[1],
                   std::string("is set beside ") + set[0] + "; only " + set[0] + " is used");
    }
    return true;
}

std::string TutorialListReader::ReadKey(const Helpers::ContentReader& entry, std::size_t index,
                                        std::string_view keyPrefix, std::set<std::string>& keys) {
    std::string key = entry.String("_key", "");
    if (key.empty() || keys.count(key) > 0) {
        // An entry at index 2 read with the prefix "tutorial_menu_" falls back to
        // "tutorial_menu_2", so its key depends on its place in the list.
        const std::string fallback = std::string(keyPrefix) + std::to_string(index);
        entry.Warn("_key", (key.empty() ? "is empty" : "repeats another key") +
                               std::string("; the done flag is saved under \"") + fallback + "\"");
        key = fallback;
    }
    keys.insert(key);
    // This only warns; the value is not passed on to the caller.
    if (entry.Has("_tutorialIndex") && entry.Int("_tutorialIndex", 0) != 0) {
        entry.Warn("_tutorialIndex", "must be 0; the tutorial starts at its first step");
    }
    return key;
}

}  // namespace Quillbarrow::Tutorials
