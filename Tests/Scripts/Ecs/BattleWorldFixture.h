/*
 * Gives each test a running battle world of its own. The constructor adds the game's systems, then
 * the test's probes, and then starts the world, so a test body can create entities at once and
 * step them with Frame. Game states reach the systems through the event bus, not through a call on
 * the world.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Ecs/EntityManager.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"

namespace Quillbarrow::Tests {

// A battle world with the whole game schedule, stepped by hand at 60 fps, with the log captured.
class BattleWorldFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    BattleWorldFixture() : BattleWorldFixture([](Engine::Ecs::World&) {}) {}
    // addProbes adds test systems beside the game's before the world starts.
    explicit BattleWorldFixture(const std::function<void(Engine::Ecs::World&)>& addProbes)
        : _world(std::make_unique<Engine::Ecs::World>()) {
        Systems::GameSystemSchedule::AddTo(*_world);
        addProbes(*_world);
        _world->Start();
    }

    Engine::Ecs::World& World() { return *_world; }
    Engine::Ecs::EntityManager& Entities() { return _world->Entities(); }
    Engine::LogCapture& Logs() { return _log; }
    void Frame(int count = 1, float frameTime = FrameTime) {
        for (int i = 0; i < count; ++i) {
            _world->Update(frameTime);
        }
    }
    // Ends the world before the test does. World(), Entities() and Frame() must not be used
    // afterwards, as the pointer is then null.
    void EndWorld() { _world.reset(); }

    static void RaiseState(Enums::GameState state) {
        Helpers::Events::GameStateEvent stateEvent;
        stateEvent.GameState = state;
        Helpers::Events::EventBus<Helpers::Events::GameStateEvent>::Raise(stateEvent);
    }

    [[nodiscard]] bool IsPlaying(Engine::Ecs::Entity entity) {
        using namespace Components::Generals;
        // Presence is asked first, so an entity without a pause tag gives false before its enabled
        // flag is looked up.
        return Entities().HasComponent<PauseStateTag>(entity) &&
               Entities().IsComponentEnabled<PlayStateTag>(entity) &&
               !Entities().IsComponentEnabled<PauseStateTag>(entity);
    }

private:
    // Declared before the world, so it starts capturing before the world is built and stops after
    // it is destroyed.
    Engine::LogCapture _log;
    std::unique_ptr<Engine::Ecs::World> _world;
};

}  // namespace Quillbarrow::Tests
