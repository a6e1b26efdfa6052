#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Ui/UiParticleEmitter.h"

namespace Quillbarrow::Controllers {

// One reusable coin flight: a UI particle emitter whose coins are drawn to the coin icon. Busy
// while its object is active.
class AttractorController final : public Engine::Component {
public:
    static constexpr int PlayMilliseconds = 1100;

    [[nodiscard]] bool IsActive() const { return Owner().ActiveSelf(); }
    void SetStartPoint(Engine::GameObject& start);
    void SetEndPoint(Engine::GameObject& end);
    // Plays one flight, then frees itself.
    void SetActiveAndPlay();

protected:
    void Awake() override;

private:
    Engine::Task<> PlayAsync();

    Engine::Ref<Engine::UiParticleEmitter> _particles;
};

}  // namespace Quillbarrow::Controllers
