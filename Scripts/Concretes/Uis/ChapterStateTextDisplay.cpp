/*
 * Fills the menu's chapter and level texts once, after a delay, from the level service's counts.
 */
#include "Scripts/Concretes/Uis/ChapterStateTextDisplay.h"

#include <string>

#include "Engine/Async/Async.h"

namespace Quillbarrow::Uis {

namespace {

// Empty references in the list are skipped, so one missing text does not stop the others.
void WriteAll(const std::vector<Engine::Ref<Engine::Text>>& texts, const std::string& value) {
    for (const Engine::Ref<Engine::Text>& text : texts) {
        if (Engine::Text* target = text.Get()) {
            target->SetText(value);
        }
    }
}

}  // namespace

void ChapterStateTextDisplay::Start() {
    Engine::Forget(StartAsync(), "ChapterStateTextDisplay.Start");
}

Engine::Task<> ChapterStateTextDisplay::StartAsync() {
    co_await Engine::Delay(DelayMilliseconds);
    if (!_levelService) {
        co_return;
    }
    // Both counts are shown one higher: 2 chapters give "CHAPTER 3", and level count 0 of 5 gives
    // "STATE 1/5".
    WriteAll(_chapterTexts, "CHAPTER " + std::to_string(_levelService->EndlessChapterCount() + 1));
    WriteAll(_levelTexts, "STATE " + std::to_string(_levelService->LevelCount() + 1) + "/" +
                              std::to_string(_levelService->MaxLevelCount()));
}

}  // namespace Quillbarrow::Uis
