/*
 * Sends coin flights from a point to the coin icon. Start launches a coroutine that waits for the
 * icon and then aims and plays the flights authored in the scene. Later requests come through
 * GetAttractor, which pairs an idle flight with an idle start anchor and lets either set grow from
 * its template when it has none left.
 */
#include "Scripts/Concretes/Managers/AttractorManager.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Handlers/InGameCoinSpriteAnimationHandler.h"

namespace Quillbarrow::Managers {

using Controllers::AttractorController;
using Controllers::AttractorStartPositionController;
using Handlers::InGameCoinSpriteAnimationHandler;

AttractorManager::AttractorManager(Authored authored)
    : _attractorTemplate(std::move(authored.attractorTemplate)),
      _startPositionTemplate(std::move(authored.startPositionTemplate)),
      _attractorParent(authored.attractorParent),
      _attractorPositionParent(authored.attractorPositionParent),
      _attractors(authored.attractors.begin(), authored.attractors.end()),
      _attactroStartPositions(authored.startPositions.begin(), authored.startPositions.end()) {}

void AttractorManager::Start() {
    Engine::Forget(StartAsync(), "AttractorManager.Start");
}

// The icon may come up after this component, so the wait polls its Instance once a frame.
Engine::Task<> AttractorManager::StartAsync() {
    while (!InGameCoinSpriteAnimationHandler::Instance) {
        co_await Engine::NextFrame();
    }
    // An index is used because GetAttractor may append to _attractors during the await below, and
    // the reallocation would invalidate iterators.
    for (std::size_t i = 0; i < _attractors.size(); ++i) {
        AttractorController* attractor = _attractors[i].Get();
        // Read again on each pass, since the icon can vanish between frames.
        InGameCoinSpriteAnimationHandler* icon = InGameCoinSpriteAnimationHandler::Instance;
        if (!attractor || !icon) {
            continue;
        }
        attractor->SetStartPoint(Owner());
        attractor->SetEndPoint(icon->Owner());
        attractor->SetActiveAndPlay();
        co_await Engine::NextFrame();
    }
}

AttractorController* AttractorManager::FreeAttractor() {
    for (const auto& attractor : _attractors) {
        if (attractor && !attractor->IsActive()) {
            return attractor.Get();
        }
    }
    if (!_attractorTemplate.IsValid() || !_attractorParent) {
        return nullptr;
    }
    AttractorController& made = Engine::Instantiate(_attractorTemplate, *_attractorParent);
    // Aimed at creation because GetAttractor sets just the start point. Authored flights get their
    // end point in StartAsync.
    if (InGameCoinSpriteAnimationHandler* icon = InGameCoinSpriteAnimationHandler::Instance) {
        made.SetEndPoint(icon->Owner());
    }
    _attractors.emplace_back(&made);
    return &made;
}

AttractorStartPositionController* AttractorManager::FreeStartPosition() {
    for (const auto& anchor : _attactroStartPositions) {
        if (anchor && !anchor->IsActive()) {
            return anchor.Get();
        }
    }
    if (!_startPositionTemplate.IsValid() || !_attractorPositionParent) {
        return nullptr;
    }
    AttractorStartPositionController& made =
        Engine::Instantiate(_startPositionTemplate, *_attractorPositionParent);
    _attactroStartPositions.emplace_back(&made);
    return &made;
}

// Both halves are fetched before either is played, so a missing one leaves no lone anchor or
// flight running.
void AttractorManager::GetAttractor(Engine::Float3 startPosition) {
    AttractorController* attractor = FreeAttractor();
    AttractorStartPositionController* anchor = FreeStartPosition();
    if (!attractor || !anchor) {
        Engine::Log::Warning("AttractorManager on \"" + Owner().Name() +
                             "\" has no flight or anchor template to grow with; a coin flight "
                             "is not shown.");
        return;
    }
    // The anchor is placed first, because the flight takes the anchor's object as its start.
    anchor->SetActiveAndPlay(startPosition);
    attractor->SetStartPoint(anchor->Owner());
    attractor->SetActiveAndPlay();
}

}  // namespace Quillbarrow::Managers
