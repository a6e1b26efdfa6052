/*
 * Runs a step in which the player repeats a given chain of cells. StartProcess places the finger
 * and builds an endless animation over the targets, while Tick passes the touches on to the player
 * controller after filtering them. A press has to land on a target cell, and a release compares
 * the selected cards with the targets in order. A match stops the finger and completes the step;
 * otherwise the selection is dropped and the animation goes on.
 */
#include "Scripts/Concretes/Tutorials/WaveCardMoveTutorial.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Concretes/Tutorials/FingerPointer.h"

namespace Quillbarrow::Tutorials {

using Abstracts::Controllers::ICardHolderController;

void WaveCardMoveTutorial::StartProcess() {
    // The finger is placed before it is shown, so it does not appear at an old spot. If the first
    // cell has no node, it keeps its position.
    if (Engine::GameObject* finger = _tutorial.FingerTransform()) {
        if (const auto first = CellPosition(0)) {
            finger->GetTransform().SetPosition(FingerPointer::Above(*first));
        }
    }
    _tutorial.SetFingerActive(true);
    BuildSequence();
}

void WaveCardMoveTutorial::BuildSequence() {
    // Any earlier loop is killed first, so two sequences never move the finger at once.
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    _sequence.AppendCallback([this] { _tutorial.SetFingerSprite(true); });
    _sequence.AppendInterval(ShowSeconds);
    _sequence.AppendCallback([this] { _tutorial.SetFingerSprite(false); });
    _sequence.AppendInterval(PressSeconds);
    // Targets A, B and C give the moves A to A, A to B and B to C. The first one holds the finger
    // on A for MoveSeconds, which keeps one move per target: the loop lasts 0.5 + 0.01 + 3 * 0.25
    // + 0.08 = 1.34 seconds.
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        // Each move runs between the cells' current places, so the finger keeps to the board
        // while the board itself moves.
        const std::size_t from = i == 0 ? 0 : i - 1;
        // The callbacks outlive this pass of the loop, so they share the value through a
        // shared_ptr. It goes back to 0 when the move completes, ready for the next round.
        auto progress = std::make_shared<float>(0.0f);
        _sequence.Append(Engine::Tweens::To<float>(
                             [progress] { return *progress; },
                             [this, progress, from, i](float t) {
                                 *progress = t;
                                 const auto start = CellPosition(from);
                                 const auto end = CellPosition(i);
                                 Engine::GameObject* finger = _tutorial.FingerTransform();
                                 // If a node or the finger is gone, this update is skipped and the
                                 // finger stays where it was.
                                 if (!start || !end || !finger) {
                                     return;
                                 }
                                 // Linear blend: from x = 2 to x = 4, t = 0.25 gives 2.5. The z is
                                 // set to 0 before Above places the finger.
                                 const Engine::Float3 at{start->x + (end->x - start->x) * t,
                                                         start->y + (end->y - start->y) * t, 0.0f};
                                 finger->GetTransform().SetPosition(FingerPointer::Above(at));
                             },
                             1.0f, MoveSeconds)
                             .SetEase(Engine::Ease::Linear)
                             .OnComplete([progress] { *progress = 0.0f; }));
    }
    _sequence.AppendCallback([this] { _tutorial.SetFingerSprite(true); });
    _sequence.AppendInterval(LiftSeconds);
    _sequence.AppendCallback([this] { _tutorial.SetFingerSprite(false); });
    _sequence.SetLoops(Engine::InfiniteLoops, Engine::LoopType::Restart);
    // The loop touches the tutorial's finger: it ends with the tutorial.
    _sequence.BindTo(_tutorial.Lifetime());
}

// Press is tested before release, so a tick that reports both handles only the press. ManaProcess
// runs on every tick, whatever the input.
void WaveCardMoveTutorial::Tick() {
    _playerController.CheckInput();
    if (_playerController.IsInputDown()) {
        PressProcess();
    } else if (_playerController.IsInputUp()) {
        ReleaseProcess();
    }
    _playerController.ManaProcess();
}

void WaveCardMoveTutorial::PressProcess() {
    const auto cell = CellUnderTouch();
    if (!cell || _targets.empty()) {
        return;
    }
    // For targets (0,0), (0,1) and (0,2), an empty selection accepts only (0,0); after that any of
    // the three is let through. The order is not checked here but on release, by IsRightChain.
    const bool accepted =
        _playerController.SelectedCards().empty()
            ? *cell == _targets.front()
            : std::find(_targets.begin(), _targets.end(), *cell) != _targets.end();
    if (accepted) {
        _playerController.InputDownProcess();
    }
}

void WaveCardMoveTutorial::ReleaseProcess() {
    // The chain is compared before any of the calls below can change the selection. The step is
    // completed first, and then the controller handles the release as usual.
    if (IsRightChain()) {
        ProcessCompleted();
        _playerController.InputUpProcess();
        return;
    }
    _playerController.NegativeCardProcess();
    _playerController.NegativeInputs();
    _playerController.SetManaToFull();
}

// Compares cell by cell in drawing order, so the right cells in another order fail. Equal sizes
// are checked first, which keeps the index into _targets in range.
bool WaveCardMoveTutorial::IsRightChain() const {
    const auto& chain = _playerController.SelectedCards();
    if (chain.size() != _targets.size()) {
        return false;
    }
    const Models::NodeGrid& nodes = _gridService.RuntimeNodes();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const auto* card = chain[i].Get();
        // A card that no longer exists, or whose node is not in the grid, gives no index and so
        // breaks the chain.
        const auto index = card ? nodes.IndexOf(card->CurrentNode()) : std::nullopt;
        if (!index || *index != _targets[i]) {
            return false;
        }
    }
    return true;
}

std::optional<Engine::Int2> WaveCardMoveTutorial::CellUnderTouch() const {
    const Engine::Camera* camera = _playerController.Camera();
    if (!camera) {
        return std::nullopt;
    }
    const Engine::Float2 touch = _playerController.InputReader().TouchPosition();
    // ScreenToWorldPoint needs a distance from the camera: at z = -10 this is 10, which reaches
    // the plane z = 0 for a camera looking along z.
    const float depth = -camera->GetTransform().Position().z;
    const Engine::Float3 world = camera->ScreenToWorldPoint({touch.x, touch.y, depth});
    Engine::Collider2D* hit =
        Engine::Physics2D::OverlapPoint({world.x, world.y}, _playerController.LayerMask());
    // A hit on a collider without a card holder counts as no cell, just like a touch that hits
    // nothing.
    const auto* node = hit ? hit->GetComponent<ICardHolderController>() : nullptr;
    return node ? _gridService.RuntimeNodes().IndexOf(node) : std::nullopt;
}

// Looks the node up anew at each call, so the result follows a moving board. It is empty when the
// index is past the targets or the grid has no node there.
std::optional<Engine::Float3> WaveCardMoveTutorial::CellPosition(std::size_t target) const {
    if (target >= _targets.size()) {
        return std::nullopt;
    }
    ICardHolderController* node =
        _gridService.RuntimeNodes().At(_targets[target].x, _targets[target].y);
    if (!node) {
        return std::nullopt;
    }
    return node->Transform().Position();
}

// The guard makes a second call harmless. The finger is hidden and its loop killed before the base
// class marks the step complete.
void WaveCardMoveTutorial::ProcessCompleted() {
    if (IsDone()) {
        return;
    }
    _tutorial.SetFingerActive(false);
    _sequence.Kill();
    BaseWaveTutorial::ProcessCompleted();
}

}  // namespace Quillbarrow::Tutorials
