#pragma once

#include <optional>
#include <vector>

#include "Engine/Math/Int2.h"
#include "Engine/Tween/Sequence.h"
#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Abstracts/Tutorials/BaseWaveTutorial.h"
#include "Scripts/Abstracts/Tutorials/TutorialController.h"

namespace Quillbarrow::Tutorials {

// Makes the player draw one given chain: the finger loops over the target cells, only the
// targets take touches (the first one first), and only the exact chain released completes the
// step. Any other release drops the chain and refills the mana for another try.
class WaveCardMoveTutorial final : public Abstracts::Tutorials::BaseWaveTutorial {
public:
    // One loop of the finger: shown, pressed, the moves (one per target), lifted.
    static constexpr float ShowSeconds = 0.5f;
    static constexpr float PressSeconds = 0.01f;
    static constexpr float MoveSeconds = 0.25f;
    static constexpr float LiftSeconds = 0.08f;

    WaveCardMoveTutorial(Abstracts::Controllers::IPlayerController& playerController,
                         Abstracts::Tutorials::TutorialController& tutorial,
                         Abstracts::Services::IGridService& gridService,
                         std::vector<Engine::Int2> targets)
        : _playerController(playerController),
          _tutorial(tutorial),
          _gridService(gridService),
          _targets(std::move(targets)) {}
    ~WaveCardMoveTutorial() override { _sequence.Kill(); }
    WaveCardMoveTutorial(const WaveCardMoveTutorial&) = delete;
    WaveCardMoveTutorial& operator=(const WaveCardMoveTutorial&) = delete;

    void StartProcess() override;
    void Tick() override;

    [[nodiscard]] const std::vector<Engine::Int2>& Targets() const { return _targets; }
    [[nodiscard]] static float LoopSeconds(std::size_t targets) {
        return ShowSeconds + PressSeconds + LiftSeconds + MoveSeconds * static_cast<float>(targets);
    }

protected:
    void ProcessCompleted() override;

private:
    void BuildSequence();
    void PressProcess();
    void ReleaseProcess();
    [[nodiscard]] bool IsRightChain() const;
    [[nodiscard]] std::optional<Engine::Int2> CellUnderTouch() const;
    [[nodiscard]] std::optional<Engine::Float3> CellPosition(std::size_t target) const;

    Abstracts::Controllers::IPlayerController& _playerController;
    Abstracts::Tutorials::TutorialController& _tutorial;
    Abstracts::Services::IGridService& _gridService;
    std::vector<Engine::Int2> _targets;
    Engine::Sequence _sequence;
};

}  // namespace Quillbarrow::Tutorials
