/*
 * Builds a chapter from content text by loading each level path it lists and keeping the playable
 * levels in file order. LoadResource fills the level list that LevelLength and GetLevelByIndex
 * read, so an index counts the levels kept, not the entries in the file.
 */
#include "Scripts/Concretes/ScriptableObjects/ChapterDataContainerSO.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"
#include "Scripts/Concretes/ScriptableObjects/LevelDataContainerSO.h"

namespace Quillbarrow::ScriptableObjects {

std::shared_ptr<ChapterDataContainerSO> ChapterDataContainerSO::LoadResource(
    const std::string& text, const std::string& file, Engine::Resources& resources) {
    if (text.empty()) {
        Engine::Log::Error(file + ": the chapter file is missing or empty.");
        return nullptr;
    }
    const auto content = Helpers::ContentReader::Parse(text, file);
    auto chapter = std::make_shared<ChapterDataContainerSO>();
    chapter->_file = file;
    chapter->_chapterAnimator = content.String("_chapterAnimator", "");
    std::vector<std::string> paths = content.Strings("_levels");
    if (paths.size() > static_cast<std::size_t>(MaxLevels)) {
        content.Warn("_levels", "holds more than " + std::to_string(MaxLevels) +
                                    " levels; the rest are left out.");
        paths.resize(static_cast<std::size_t>(MaxLevels));
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto level = resources.Load<LevelDataContainerSO>(paths[i]);
        // A level file without waves still loads as a non-null level, so the wave count is tested
        // too. If B is left out of paths A, B, C, then C ends up at index 1.
        if (level && level->WaveCount() > 0) {
            chapter->_levels.push_back(std::move(level));
        } else {
            content.Warn("_levels[" + std::to_string(i) + "]",
                         "\"" + paths[i] + "\" is not a playable level; it is left out.");
        }
    }
    if (chapter->_levels.empty() && content.IsReadable()) {
        content.Warn("_levels", "a chapter needs at least one playable level.");
    }
    return chapter;
}

LevelDataContainerSO* ChapterDataContainerSO::GetLevelByIndex(int index) const {
    // The returned pointer is borrowed: the level list owns the level, so the chapter must outlive
    // its use.
    if (index < 0 || index >= LevelLength()) {
        return nullptr;
    }
    return _levels[static_cast<std::size_t>(index)].get();
}

}  // namespace Quillbarrow::ScriptableObjects
