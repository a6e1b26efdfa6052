/*
 * Lets a scripted player fight a battle through the same taps and drags a test would send.
 * PlayUntil is the loop: it reads the game state, shops while the shop is open, asks the player
 * for a chain while a wave runs, and otherwise lets frames pass. The wall's health comes from the
 * event bus rather than from the scene, and feeds both the player's choices and the outcome.
 */
#include "Tests/EndToEnd/Support/PlayedBattle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Managers/EnemyManager.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Scripts/Concretes/ScriptableObjects/LevelDataContainerSO.h"

namespace Quillbarrow::Tests {

using Enums::GameState;

namespace {

constexpr int ShopSlideFrames = 70;
// A priced button is locked for a second after every coin change.
constexpr int ButtonCheckFrames = 65;

// Null when no scene is active or the scene has no such component. Callers look it up again each
// time instead of keeping the pointer across frames.
template <class T>
T* Get(Engine::Runtime& runtime) {
    Engine::Scene* scene = runtime.Scenes().ActiveScene();
    return scene ? scene->FindFirst<T>() : nullptr;
}

}  // namespace

PlayedBattle::PlayedBattle(App::RuntimeBackends::Render render)
    : GameFixture([](const std::filesystem::path&) {}, {}, render) {
    // Registered before a test can load a scene, so the first health report is not missed.
    _wallBinding.Add<&PlayedBattle::OnWallHealth>(*this);
    Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Register(_wallBinding);
}

PlayedBattle::~PlayedBattle() {
    // The binding is a member, so it has to leave the bus here, before it is destroyed.
    Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Deregister(_wallBinding);
}

void PlayedBattle::OnWallHealth(Helpers::Events::PlayerHealthEvent event) {
    _wall = event.CurrentHealth;
    // The maximum is the highest health reported so far: after reports of 100 and 60 the wall
    // counts as missing 40, which caps what a heal is worth to the player.
    _wallMax = std::max(_wallMax, _wall);
}

void PlayedBattle::SaveProgress(int chapter, int level) {
    Rt().GetModule<Engine::Preferences>().SetString(
        std::string(Helpers::ConstHelper::ChapterLevelKey),
        "{\"ChapterCount\":" + std::to_string(chapter) + ",\"EndlessChapterCount\":" +
            std::to_string(chapter) + ",\"LevelCount\":" + std::to_string(level) + "}");
}

GameState PlayedBattle::State() {
    auto* game = Get<Managers::GameManager>(Rt());
    return game ? game->GameState().Value() : GameState::None;
}

// A missing or locked button costs no frames, so the player's list may repeat names it cannot pay
// for. After a tap, 65 frames at 60 a second are about 1.08 seconds, enough to outlast the lock
// before the next button is checked.
bool PlayedBattle::Buy(const std::string& name) {
    Engine::GameObject* object = Find(name);
    const auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
    if (!button || !button->IsInteractable()) {
        return false;
    }
    TapOn(*object);
    Frames(ButtonCheckFrames);
    return true;
}

void PlayedBattle::Shop(ScriptedPlayer& player) {
    for (const std::string& name : player.Purchases()) {
        Buy(name);
    }
    if (Engine::GameObject* fight = Find("FightButton")) {
        TapOn(*fight);
    }
}

PlayedBattle::Outcome PlayedBattle::PlayBattle(ScriptedPlayer& player, int maxSeconds) {
    return PlayUntil(
        player, [] { return false; }, maxSeconds);
}

PlayedBattle::Outcome PlayedBattle::PlayUntil(ScriptedPlayer& player,
                                              const std::function<bool()>& done, int maxSeconds) {
    const std::int64_t start = Clock().NowNanoseconds();
    // Widened before multiplying, since 600 seconds in nanoseconds overflow a 32-bit int. The
    // limit is in game time and is checked between moves, so a move already begun may run past it.
    const std::int64_t limit = start + static_cast<std::int64_t>(maxSeconds) * 1'000'000'000;
    while (Clock().NowNanoseconds() < limit) {
        const GameState state = State();
        if (state == GameState::Win || state == GameState::Lose || done()) {
            break;
        }
        auto* shop = Get<Managers::ShopManager>(Rt());
        if (state == GameState::Stop && shop && shop->IsOpen()) {
            // Lets the shop finish sliding in, so that taps aim at buttons at rest.
            Frames(ShopSlideFrames);
            Shop(player);
            continue;
        }
        auto* grid = Get<Managers::GridManager>(Rt());
        auto* hand = Get<Controllers::PlayerController>(Rt());
        auto* enemies = Get<Managers::EnemyManager>(Rt());
        if (state == GameState::Start && grid && hand && enemies) {
            // Before the first report both health values are -1, so nothing counts as missing and
            // heals are worth nothing.
            const ScriptedPlayer::Battle battle{enemies->CurrentEnemyCount().Value(), _wall,
                                                _wallMax};
            const auto chain = player.NextChain(*grid, hand->CurrentMana().Value(), battle);
            if (!chain.empty() && DrawChain(chain)) {
                continue;
            }
        }
        // Reached when there is no move to make, such as too little mana or a stop without an open
        // shop. Every pass of the loop runs frames, here or above, so the clock always moves
        // towards the limit.
        Frames(10);
    }

    Outcome outcome;
    outcome.end = State();
    outcome.wall = _wall;
    if (const auto* levels = Get<Managers::LevelManager>(Rt())) {
        outcome.waves = levels->WaveIndex();
        outcome.waveCount = levels->CurrentLevel() ? levels->CurrentLevel()->WaveCount() : 0;
    }
    outcome.seconds = static_cast<double>(Clock().NowNanoseconds() - start) / 1e9;
    return outcome;
}

}  // namespace Quillbarrow::Tests
