#pragma once

#include "Engine/Storage/RecordField.h"

namespace Quillbarrow::Models {

// The saved progress: current chapter, chapters completed in all, level within the chapter.
struct ChapterLevelDataModel {
    int ChapterCount = 0;
    int EndlessChapterCount = 0;
    int LevelCount = 0;
};
QB_RECORD(ChapterLevelDataModel, ChapterCount, EndlessChapterCount, LevelCount)

// Counters are indices and counts; the reader checks them against the chapters it has.
[[nodiscard]] inline bool IsValidRecord(const ChapterLevelDataModel& record) {
    return record.ChapterCount >= 0 && record.EndlessChapterCount >= 0 && record.LevelCount >= 0;
}

}  // namespace Quillbarrow::Models
