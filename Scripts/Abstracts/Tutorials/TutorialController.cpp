#include "Scripts/Abstracts/Tutorials/TutorialController.h"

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

}  // namespace Quillbarrow::Abstracts::Tutorials
