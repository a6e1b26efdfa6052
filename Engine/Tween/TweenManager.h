#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Core/RuntimeModule.h"
#include "Engine/Tween/TweenCore.h"

namespace Quillbarrow::Engine {

// Owns and plays every tween. Ticked at FrameStage::Tween on the scaled frame time; tweens are
// stepped in the order they were made, so tweens sharing a target apply in creation order. A
// tween made during the step (in a callback) plays from the next frame.
class TweenManager final : public RuntimeModule {
public:
    // The manager of the running runtime; throws if the runtime has none.
    [[nodiscard]] static TweenManager& Current();

    [[nodiscard]] FrameStages Stages() const override { return {FrameStage::Tween}; }
    void Tick(FrameStage stage) override;
    void Update(float deltaSeconds);

    void Add(std::shared_ptr<internal::TweenCore> tween);
    // Kills every tween (not those inside sequences) whose target is the given one; with complete
    // each first jumps to its end. Returns how many were killed.
    int Kill(const void* target, bool complete = false);

    // Tweens made and not yet finished, sequences counting once.
    [[nodiscard]] std::size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<internal::TweenCore>> _tweens;
};

}  // namespace Quillbarrow::Engine
