#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/Services/ILevelService.h"

namespace Quillbarrow::Uis {

// The menu's chapter and level texts, "CHAPTER 3" and "STATE 1/5", written a second after the
// menu opens, once the level service has read the saved progress.
class ChapterStateTextDisplay final : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int DelayMilliseconds = 1000;

    ChapterStateTextDisplay(std::vector<Engine::Ref<Engine::Text>> chapterTexts,
                            std::vector<Engine::Ref<Engine::Text>> levelTexts)
        : _chapterTexts(std::move(chapterTexts)), _levelTexts(std::move(levelTexts)) {}

    void Constructor(Abstracts::Services::ILevelService& levelService) {
        _levelService = &levelService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &ChapterStateTextDisplay::Constructor);
    }

protected:
    void Start() override;

private:
    // Bound to this component.
    Engine::Task<> StartAsync();

    std::vector<Engine::Ref<Engine::Text>> _chapterTexts;
    std::vector<Engine::Ref<Engine::Text>> _levelTexts;
    Abstracts::Services::ILevelService* _levelService = nullptr;
};

}  // namespace Quillbarrow::Uis
