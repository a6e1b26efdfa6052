#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Math/RandomSource.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/GameFixture.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Strategy = ScriptedPlayer::Strategy;

constexpr int FramesPerSecond = 60;
constexpr int MaxSeconds = 600;

// The wall's health as the battle world reports it.
struct WallWatch {
    float health = -1.0f;
    void OnHealth(Helpers::Events::PlayerHealthEvent event) { health = event.CurrentHealth; }
};

const char* Name(Strategy strategy) {
    switch (strategy) {
        case Strategy::Idle:
            return "idle";
        case Strategy::Greedy:
            return "greedy";
        case Strategy::Random:
            return "random";
    }
    return "?";
}

// Plays the first launch's level with one strategy on the fake clock, through SDL's event queue,
// and prints a row of the balance table. Not part of the suite: tools/balance runs it.
class BalancePlay : public GameFixture, public ::testing::WithParamInterface<Strategy> {
protected:
    BalancePlay() { MarkBattleTutorialsDone(Rt().GetModule<Engine::Preferences>()); }
    template <class T>
    T* Get() {
        return Rt().Scenes().ActiveScene()->FindFirst<T>();
    }
    GameState State() { return Get<Managers::GameManager>()->GameState().Value(); }

    void Shop(Strategy strategy) {
        if (strategy == Strategy::Greedy) {
            for (const char* upgrade : {"MoreManaButton", "ManaSpeedButton", "WarriorUpgrade",
                                        "ArcherUpgrade", "WizardUpgrade", "HealUpgrade",
                                        "BonusUpgrade", "GemUpgrade", "ExtraNodeBuyingButton"}) {
                if (Engine::GameObject* button = Find(upgrade)) {
                    TapOn(*button);
                }
            }
        }
        TapOn(*Find("FightButton"));
    }
};

TEST_P(BalancePlay, DISABLED_FirstLevel) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    WallWatch wall;
    Helpers::Events::EventBinding<Helpers::Events::PlayerHealthEvent> binding;
    binding.Add<&WallWatch::OnHealth>(wall);
    Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Register(binding);

    ASSERT_TRUE(StartGame("Game"));
    ScriptedPlayer player(GetParam(), 11);
    int frames = 0;
    while (frames < MaxSeconds * FramesPerSecond) {
        const GameState state = State();
        if (state == GameState::Win || state == GameState::Lose) {
            break;
        }
        auto* shop = Get<Managers::ShopManager>();
        if (state == GameState::Stop && shop && shop->IsOpen()) {
            Frames(70);  // the panel's slide
            frames += 70;
            Shop(GetParam());
            continue;
        }
        if (state == GameState::Start) {
            const auto chain =
                player.NextChain(*Get<Managers::GridManager>(),
                                 Get<Controllers::PlayerController>()->CurrentMana().Value());
            if (!chain.empty() && DrawChain(chain)) {
                frames += static_cast<int>(chain.size()) + 1;
                continue;
            }
        }
        Frames(10);
        frames += 10;
    }
    const GameState end = State();
    const char* result = end == GameState::Win    ? "win"
                         : end == GameState::Lose ? "lose"
                                                  : "unfinished";
    std::printf("%-7s level 1  %-10s wall %6.1f  waves %d/%d  %5.1f s\n", Name(GetParam()), result,
                static_cast<double>(wall.health), Get<Managers::LevelManager>()->WaveIndex(),
                Get<Managers::LevelManager>()->CurrentLevel()->WaveCount(),
                static_cast<double>(frames) / FramesPerSecond);
    Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Deregister(binding);
}

INSTANTIATE_TEST_SUITE_P(Strategies, BalancePlay,
                         ::testing::Values(Strategy::Idle, Strategy::Greedy, Strategy::Random));

}  // namespace
}  // namespace Quillbarrow::Tests
