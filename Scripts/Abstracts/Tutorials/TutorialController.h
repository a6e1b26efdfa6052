#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"

namespace Quillbarrow::Abstracts::Tutorials {

// A guided tutorial of one scene: its done flag, saved under its key, and the world finger its
// steps point with. Its manager starts it; it runs its steps and is done when they all are.
class TutorialController : public Engine::Component {
public:
    struct Fields {
        std::string key;  // empty: the done flag is never saved
        Engine::Ref<Engine::GameObject> finger;
        Engine::Ref<Engine::SpriteRenderer> fingerSpriteRenderer;
        Engine::Sprite finger1;
        Engine::Sprite finger2;
    };

    explicit TutorialController(Fields fields) : _fields(std::move(fields)) {}

    // Stores the services and loads the done flag.
    void Init(Services::ISaveLoadService& saveLoadService, const Engine::SceneManager& scenes);
    void Save();
    void Load();

    [[nodiscard]] bool IsDone() const { return _isDone; }
    [[nodiscard]] const std::string& Key() const { return _fields.key; }
    [[nodiscard]] virtual bool IsCorrectScene() const { return false; }
    // Starts the tutorial; a tutorial that is already running is left alone.
    virtual void ProcessStart() = 0;
    // Marks the tutorial done and saves it.
    virtual void ProcessCompleted();

    [[nodiscard]] Engine::GameObject* FingerTransform() const { return _fields.finger.Get(); }
    [[nodiscard]] Engine::SpriteRenderer* FingerSpriteRenderer() const {
        return _fields.fingerSpriteRenderer.Get();
    }
    [[nodiscard]] const Engine::Sprite& Finger1() const { return _fields.finger1; }
    [[nodiscard]] const Engine::Sprite& Finger2() const { return _fields.finger2; }
    void SetFingerActive(bool active) const;
    void SetFingerSprite(bool first) const;

protected:
    [[nodiscard]] std::string ActiveSceneName() const {
        return _scenes ? _scenes->ActiveSceneName() : std::string();
    }

private:
    Fields _fields;
    bool _isDone = false;
    Services::ISaveLoadService* _saveLoadService = nullptr;
    const Engine::SceneManager* _scenes = nullptr;
};

}  // namespace Quillbarrow::Abstracts::Tutorials
