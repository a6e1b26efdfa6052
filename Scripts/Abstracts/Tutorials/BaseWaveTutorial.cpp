#include "Scripts/Abstracts/Tutorials/BaseWaveTutorial.h"

#include "Engine/Core/Log.h"

namespace Quillbarrow::Abstracts::Tutorials {

void BaseWaveTutorial::ProcessCompleted() {
    if (_isDone) {
        return;
    }
    _isDone = true;
    if (_onWaveTutorialCompleted) {
        // The handler may start the next step; it is copied so that a reassignment is harmless.
        const auto handler = _onWaveTutorialCompleted;
        handler();
    }
    Engine::Log::Info("Wave Tutorial Completed!!!");
}

}  // namespace Quillbarrow::Abstracts::Tutorials
