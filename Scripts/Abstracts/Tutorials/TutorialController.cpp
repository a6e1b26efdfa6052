/*
 * Runs a tutorial as a list of steps, one at a time. Init comes first, because loading and saving
 * the done flag need its service. StartSteps then builds the list and, after a delay, starts the
 * first step, which Update ticks. A step's completion comes back through its callback, which
 * either starts the next step or finishes the tutorial and saves the flag.
 */
#include "Scripts/Abstracts/Tutorials/TutorialController.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Models/TutorialDataModel.h"

namespace Quillbarrow::Abstracts::Tutorials {

void TutorialController::Init(Services::ISaveLoadService& saveLoadService,
                              const Engine::SceneManager& scenes) {
    _saveLoadService = &saveLoadService;
    _scenes = &scenes;
    Load();
}

void TutorialController::Load() {
    // No service, an empty key or no stored record all count as not done.
    if (!_saveLoadService || _fields.key.empty() ||
        !_saveLoadService->HasKeyAvailable(_fields.key)) {
        _isDone = false;
        return;
    }
    _isDone = _saveLoadService->LoadDataProcess<Models::TutorialDataModel>(_fields.key).IsDone;
}

void TutorialController::Save() {
    if (!_saveLoadService || _fields.key.empty()) {
        return;
    }
    _saveLoadService->SaveDataProcess(_fields.key, Models::TutorialDataModel{_isDone});
}

void TutorialController::ProcessCompleted() {
    _isDone = true;
    Save();
}

void TutorialController::SetFingerActive(bool active) const {
    if (Engine::GameObject* finger = FingerTransform()) {
        finger->SetActive(active);
    }
}

void TutorialController::SetFingerSprite(bool first) const {
    if (Engine::SpriteRenderer* renderer = FingerSpriteRenderer()) {
        renderer->SetSprite(first ? _fields.finger1 : _fields.finger2);
    }
}

void TutorialController::StartSteps(std::size_t entryCount) {
    _isStarting = true;
    BuildSteps(entryCount);
    Engine::Forget(StartAsync(), "TutorialController.StartSteps");
}

Engine::Task<> TutorialController::StartAsync() {
    co_await Engine::Delay(StartDelayMilliseconds);
    _isStarting = false;
    if (_waveTutorials.empty()) {
        Engine::Log::Warning("Tutorial \"" + Key() + "\" has no step it can run; it is skipped.");
        Finish();
        co_return;
    }
    UpdateAndStartProcess();
}

void TutorialController::BuildSteps(std::size_t entryCount) {
    _waveTutorials.clear();
    _currentTutorial = nullptr;
    if (_tutorialIndex != 0) {
        Engine::Log::Warning("Tutorial \"" + Key() + "\" was set to start at step " +
                             std::to_string(_tutorialIndex) + "; it starts at its first step.");
        _tutorialIndex = 0;
    }
    for (std::size_t i = 0; i < entryCount; ++i) {
        if (Step step = BuildStep(i, "_waveInfoModels[" + std::to_string(i) + "]")) {
            // The index is the place in the list, not the entry number: if entry 1 of 0..2 builds
            // nothing, entry 2 becomes step 1, in line with _tutorialIndex.
            const std::size_t index = _waveTutorials.size();
            step->SetOnWaveTutorialCompleted(
                [this, index] { HandleOnWaveTutorialCompleted(index); });
            _waveTutorials.push_back(std::move(step));
        }
    }
}

void TutorialController::Update() {
    if (_isProcessStarted && _currentTutorial) {
        _currentTutorial->Tick();
    }
}

void TutorialController::HandleOnWaveTutorialCompleted(std::size_t step) {
    // Only the running step moves the tutorial on.
    if (!_isProcessStarted || step != static_cast<std::size_t>(_tutorialIndex)) {
        return;
    }
    // A step marks itself done before it raises its callback, so the last one finds nothing open
    // here and the loop falls through to Finish.
    for (const auto& tutorial : _waveTutorials) {
        if (!tutorial->IsDone()) {
            Engine::Log::Info("All is not done!!!");
            ++_tutorialIndex;
            UpdateAndStartProcess();
            return;
        }
    }
    Finish();
}

void TutorialController::UpdateAndStartProcess() {
    if (_tutorialIndex < 0 || static_cast<std::size_t>(_tutorialIndex) >= _waveTutorials.size()) {
        Finish();
        return;
    }
    _currentTutorial = _waveTutorials[static_cast<std::size_t>(_tutorialIndex)].get();
    // Set before StartProcess, since a step may complete inside that call and its callback is
    // ignored while this is false.
    _isProcessStarted = true;
    _currentTutorial->StartProcess();
}

void TutorialController::Finish() {
    _isProcessStarted = false;
    _isStarting = false;
    // Only the pointer is dropped; the steps stay in the list, because Finish can run inside a
    // step's own callback.
    _currentTutorial = nullptr;
    // Runs before ProcessCompleted, so the done flag is not yet set or saved by this finish.
    OnStepsFinished();
    ProcessCompleted();
}

void TutorialController::OnDestroy() {
    _waveTutorials.clear();
    _currentTutorial = nullptr;
}

}  // namespace Quillbarrow::Abstracts::Tutorials
