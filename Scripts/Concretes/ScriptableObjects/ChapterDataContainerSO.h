#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quillbarrow::Engine {
class Resources;
}

namespace Quillbarrow::ScriptableObjects {

class LevelDataContainerSO;

// One chapter: its levels in play order and the animation the menu's chapter display plays.
class ChapterDataContainerSO {
public:
    static constexpr int MaxLevels = 100;

    // The chapter read from a content file's text, with the levels it names from the same
    // resources; a level that is missing or has no wave is reported and left out. Null when the
    // file is missing.
    [[nodiscard]] static std::shared_ptr<ChapterDataContainerSO> LoadResource(
        const std::string& text, const std::string& file, Engine::Resources& resources);

    [[nodiscard]] int LevelLength() const { return static_cast<int>(_levels.size()); }
    // Null outside the chapter's range.
    [[nodiscard]] LevelDataContainerSO* GetLevelByIndex(int index) const;
    [[nodiscard]] const std::string& ChapterAnimator() const { return _chapterAnimator; }
    [[nodiscard]] const std::string& File() const { return _file; }

private:
    std::string _file;
    std::string _chapterAnimator;
    std::vector<std::shared_ptr<LevelDataContainerSO>> _levels;
};

}  // namespace Quillbarrow::ScriptableObjects
