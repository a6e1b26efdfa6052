/*
 * Checks how a raised game state reaches the entities of the battle world. Raising a state just
 * stores it, and the next update applies it by switching the play and pause tags and, for the
 * stopping states, by destroying the entities that carry the destroy-all data. Each test therefore
 * raises first, runs a frame and then looks at the tags. The stored state stays in force, so
 * entities made later are switched by it as well.
 */
#include <gtest/gtest.h>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Generals/DestroyStateAllData.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/InitStateTag.h"
#include "Scripts/Ecs/Systems/Generals/GameServiceSystem.h"
#include "Tests/Scripts/Ecs/BattleWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Generals;
using Engine::Ecs::Entity;
using Enums::GameState;

class GameStateBridgeTests : public BattleWorldFixture {
protected:
    // An entity that takes part in play and pause; a carrier also takes part in destroy-all.
    Entity MakeListener(bool carriesDestroyAll) {
        const Entity entity = Entities().CreateEntity();
        Entities().AddComponent(entity, Engine::Ecs::LocalTransform{});
        Entities().AddComponent<InitStateTag>(entity);
        if (carriesDestroyAll) {
            Entities().AddComponent(entity, DestroyStateAllData{false});
            Entities().AddComponent<DestroyTag>(entity);
            // Switched off so that the carrier starts out alive and its removal can be put down to
            // the raised state.
            Entities().SetComponentEnabled<DestroyTag>(entity, false);
        }
        return entity;
    }
};

TEST_F(GameStateBridgeTests, StartPlaysPausePausesAndNewEntitiesWaitForAState) {
    const Entity first = MakeListener(false);
    Frame();
    // Playing means the play tag is on and the pause tag is off, so an entity with both on does
    // not count as playing.
    EXPECT_FALSE(IsPlaying(first)) << "no state yet: both tags on, so not playing";
    EXPECT_TRUE(Entities().IsComponentEnabled<PlayStateTag>(first));
    EXPECT_TRUE(Entities().IsComponentEnabled<PauseStateTag>(first));

    RaiseState(GameState::Start);
    EXPECT_FALSE(IsPlaying(first)) << "the event only stores the state";
    Frame();
    EXPECT_TRUE(IsPlaying(first));

    RaiseState(GameState::Pause);
    Frame();
    EXPECT_FALSE(IsPlaying(first));
    EXPECT_FALSE(Entities().IsComponentEnabled<PlayStateTag>(first));

    // No new event is raised here: the stored Pause alone must switch the new entity.
    const Entity madeWhilePaused = MakeListener(false);
    Frame();
    EXPECT_FALSE(IsPlaying(madeWhilePaused));
    EXPECT_FALSE(Entities().IsComponentEnabled<PlayStateTag>(madeWhilePaused));

    RaiseState(GameState::Start);
    Frame();
    EXPECT_TRUE(IsPlaying(first));
    EXPECT_TRUE(IsPlaying(madeWhilePaused));

    const Entity madeWhilePlaying = MakeListener(false);
    Frame();
    EXPECT_TRUE(IsPlaying(madeWhilePlaying)) << "tagged and switched in the same frame";
    const Entity untagged = Entities().CreateEntity();
    Frame();
    EXPECT_FALSE(Entities().HasComponent<PlayStateTag>(untagged));
}

TEST_F(GameStateBridgeTests, StoppingStatesPauseAndClearEveryCarrierInTheSameFrame) {
    for (GameState state : {GameState::Menu, GameState::Stop, GameState::Win, GameState::Lose}) {
        SCOPED_TRACE(static_cast<int>(state));
        // The previous round left a stopping state stored. Without a fresh Start, the new carrier
        // would be destroyed in its first frame, as happens to lateCarrier below.
        RaiseState(GameState::Start);
        const Entity carrier = MakeListener(true);
        const Entity bystander = MakeListener(false);
        Frame();
        ASSERT_TRUE(IsPlaying(carrier));

        RaiseState(state);
        Frame();
        EXPECT_FALSE(Entities().Exists(carrier));
        // The bystander has no destroy-all data, so the stopping state pauses it but does not
        // remove it.
        ASSERT_TRUE(Entities().Exists(bystander));
        EXPECT_FALSE(IsPlaying(bystander));

        const Entity lateCarrier = MakeListener(true);
        Frame();
        EXPECT_FALSE(Entities().Exists(lateCarrier)) << "made while the state is stored";
        Entities().DestroyEntity(bystander);
    }
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0);
}

TEST_F(GameStateBridgeTests, OnlyTheLastStateBetweenUpdatesCounts) {
    struct Case {
        std::vector<GameState> raised;
        bool playing;
        bool cleared;
    };
    const Case cases[] = {
        // A cleared wave: the level answers CheckWin with Stop from inside the notification,
        // so CheckWin arrives last and changes nothing.
        {{GameState::Stop, GameState::CheckWin}, true, false},
        {{GameState::Win, GameState::CheckWin}, true, false},
        {{GameState::Start, GameState::Pause}, false, false},
        {{GameState::Pause, GameState::Start}, true, false},
        {{GameState::Start, GameState::Lose}, false, true},
        {{GameState::Pause}, false, false},
        {{GameState::Start, GameState::Start}, true, false},
    };
    for (const Case& c : cases) {
        // The frame after this Start turns the play tags on, and the raised states are then stored
        // one over the other before the next update. For Stop then CheckWin, the update sees just
        // CheckWin, which switches nothing, so the carrier is still playing from the Start.
        RaiseState(GameState::Start);
        const Entity carrier = MakeListener(true);
        Frame();
        for (GameState state : c.raised) {
            RaiseState(state);
        }
        Frame();
        ASSERT_EQ(Entities().Exists(carrier), !c.cleared) << c.raised.size();
        // A cleared carrier no longer exists, so its components cannot be read and it needs no
        // clean-up.
        if (!c.cleared) {
            EXPECT_EQ(IsPlaying(carrier), c.playing);
            // The flag must still be false, which shows that the overwritten Stop or Win left no
            // mark on the carrier.
            EXPECT_FALSE(Entities().GetComponent<DestroyStateAllData>(carrier).Value);
            Entities().DestroyEntity(carrier);
        }
    }
}

TEST_F(GameStateBridgeTests, ListensFromTheWorldsStartUntilItEnds) {
    // Scene components raise the first states before the world's first update of a frame.
    auto* bridge = World().GetExistingSystem<Systems::Generals::GameServiceSystem>();
    RaiseState(GameState::Pause);
    EXPECT_EQ(bridge->StoredGameState(), GameState::Pause);
    // The bridge pointer refers to a system of this world and must not be used after this call. No
    // assertion follows the last raise: a subscription left behind would show up as a call into a
    // destroyed system.
    EndWorld();
    RaiseState(GameState::Start);  // reaches nobody, and nothing dangles
}

}  // namespace
}  // namespace Quillbarrow::Tests
