#pragma once

#include <functional>

namespace Quillbarrow::Abstracts::Tutorials {

// One step of a tutorial: it is started when it becomes current, ticks every frame while it is,
// and completes once, through its own ProcessCompleted.
class BaseWaveTutorial {
public:
    virtual ~BaseWaveTutorial() = default;

    [[nodiscard]] bool IsDone() const { return _isDone; }
    // The step's one listener (its tutorial); raised once, when the step completes.
    void SetOnWaveTutorialCompleted(std::function<void()> handler) {
        _onWaveTutorialCompleted = std::move(handler);
    }

    virtual void Tick() = 0;
    virtual void StartProcess() = 0;

protected:
    // Marks the step done and tells its tutorial; a second call does nothing.
    virtual void ProcessCompleted();

private:
    bool _isDone = false;
    std::function<void()> _onWaveTutorialCompleted;
};

}  // namespace Quillbarrow::Abstracts::Tutorials
