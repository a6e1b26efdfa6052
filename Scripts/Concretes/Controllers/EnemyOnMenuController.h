#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Resources.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Scripts/Abstracts/Services/ILevelService.h"

namespace Quillbarrow::Controllers {

// The enemy figure on the menu: once the level service knows the current chapter, its animator
// plays that chapter's animation. A chapter whose animation cannot be loaded is reported and the
// figure keeps what it shows.
class EnemyOnMenuController final : public Engine::Component, public Engine::IInjectable {
public:
    explicit EnemyOnMenuController(Engine::Ref<Engine::Animator> animator = {})
        : _animator(std::move(animator)) {}

    void Constructor(Abstracts::Services::ILevelService& levelService,
                     Engine::Resources& resources) {
        _levelService = &levelService;
        _resources = &resources;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &EnemyOnMenuController::Constructor);
    }

protected:
    // Scenes are assembled in code, so the animator is taken from this object or its children
    // when it was left empty.
    void Awake() override;
    void Start() override;

private:
    // Bound to this component.
    Engine::Task<> StartAsync();
    void ShowChapter(const ScriptableObjects::ChapterDataContainerSO& chapter);

    Engine::Ref<Engine::Animator> _animator;
    Abstracts::Services::ILevelService* _levelService = nullptr;
    Engine::Resources* _resources = nullptr;
};

}  // namespace Quillbarrow::Controllers
