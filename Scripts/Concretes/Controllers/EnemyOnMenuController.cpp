/*
 * Gives the menu enemy the animation of the current chapter. Start launches a task that polls the
 * level service and, once a chapter exists, passes it to ShowChapter. That method swaps the
 * animator's controller only after a successful load, so a failure leaves the figure unchanged.
 */
#include "Scripts/Concretes/Controllers/EnemyOnMenuController.h"

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorOverrideController.h"
#include "Engine/Async/Async.h"
#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Helpers/MonoExtensions.h"
#include "Scripts/Concretes/ScriptableObjects/ChapterDataContainerSO.h"

namespace Quillbarrow::Controllers {

void EnemyOnMenuController::Awake() {
    Helpers::MonoExtensions::GetReference(*this, _animator);
}

void EnemyOnMenuController::Start() {
    Engine::Forget(StartAsync(), "EnemyOnMenuController.Start");
}

Engine::Task<> EnemyOnMenuController::StartAsync() {
    if (!_levelService) {
        co_return;
    }
    // The chapter may not be known yet when the scene starts, so it is checked again each frame
    // instead of being read once.
    while (!_levelService->CurrentChapter()) {
        co_await Engine::NextFrame();
    }
    ShowChapter(*_levelService->CurrentChapter());
}

void EnemyOnMenuController::ShowChapter(const ScriptableObjects::ChapterDataContainerSO& chapter) {
    Engine::Animator* animator = _animator.Get();
    if (!animator || !_resources) {
        Engine::Log::Warning("EnemyOnMenuController on '" + Owner().Name() +
                             "': no animator; the menu enemy stays as it is.");
        return;
    }
    const std::string& path = chapter.ChapterAnimator();
    // An empty path skips the load and leaves this null, so it ends in the same warning as a
    // failed load.
    std::shared_ptr<const Engine::RuntimeAnimatorController> controller;
    if (!path.empty()) {
        controller = _resources->Load<Engine::AnimatorOverrideController>(path);
    }
    if (!controller) {
        Engine::Log::Warning(chapter.File() + ": _chapterAnimator: \"" + path +
                             "\" names no readable animator override; the menu enemy stays as "
                             "it is.");
        return;
    }
    animator->SetController(std::move(controller));
}

}  // namespace Quillbarrow::Controllers
