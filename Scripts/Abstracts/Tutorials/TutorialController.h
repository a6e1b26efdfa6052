#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Abstracts/Tutorials/BaseWaveTutorial.h"

namespace Quillbarrow::Abstracts::Tutorials {

// A guided tutorial of one scene: its done flag, saved under its key, and the world finger its
// steps point with. Its manager starts it; it builds its steps from its authored entries, runs
// them one after another from the first, and is done when they all are.
class TutorialController : public Engine::Component {
public:
    struct Fields {
        std::string key;  // empty: the done flag is never saved
        Engine::Ref<Engine::GameObject> finger;
        Engine::Ref<Engine::SpriteRenderer> fingerSpriteRenderer;
        Engine::Sprite finger1;
        Engine::Sprite finger2;
    };

    static constexpr int StartDelayMilliseconds = 1000;

    explicit TutorialController(Fields fields, int tutorialIndex = 0)
        : _fields(std::move(fields)), _tutorialIndex(tutorialIndex) {}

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

    [[nodiscard]] bool IsRunning() const { return _isStarting || _isProcessStarted; }
    [[nodiscard]] int TutorialIndex() const { return _tutorialIndex; }
    [[nodiscard]] std::size_t StepCount() const { return _waveTutorials.size(); }

protected:
    using Step = std::unique_ptr<BaseWaveTutorial>;

    [[nodiscard]] std::string ActiveSceneName() const {
        return _scenes ? _scenes->ActiveSceneName() : std::string();
    }
    // Builds a step from each of the entryCount authored entries, waits, then starts the first.
    void StartSteps(std::size_t entryCount);
    // The step of authored entry `entry` (named `field` in warnings); null leaves it out.
    [[nodiscard]] virtual Step BuildStep(std::size_t /*entry*/, const std::string& /*field*/) {
        return nullptr;
    }
    // Runs as the last step completes, before the tutorial is marked done.
    virtual void OnStepsFinished() {}
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task<> StartAsync();
    void BuildSteps(std::size_t entryCount);
    void HandleOnWaveTutorialCompleted(std::size_t step);
    void UpdateAndStartProcess();
    void Finish();

    Fields _fields;
    bool _isDone = false;
    int _tutorialIndex;
    std::vector<Step> _waveTutorials;
    BaseWaveTutorial* _currentTutorial = nullptr;
    bool _isStarting = false;
    bool _isProcessStarted = false;
    Services::ISaveLoadService* _saveLoadService = nullptr;
    const Engine::SceneManager* _scenes = nullptr;
};

}  // namespace Quillbarrow::Abstracts::Tutorials
