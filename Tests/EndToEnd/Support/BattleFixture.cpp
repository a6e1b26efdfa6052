/*
 * Gives battle tests their hands and eyes: it turns points in game pixels into SDL mouse events,
 * and finds panels, cells and cards in the active scene. Events are only queued when pushed, so
 * frames must run before the game reacts to them. The lookups go to the active scene afresh on
 * each call, so a battle must be loaded before the state, a cell or a card is asked for.
 */
#include "Tests/EndToEnd/Support/BattleFixture.h"

#include <cstdlib>
#include <filesystem>

#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Tests/EndToEnd/FinishedTutorials.h"

namespace Quillbarrow::Tests {

BattleFixture::BattleFixture() {
    MarkBattleTutorialsDone(Rt().GetModule<Engine::Preferences>());
}

Enums::GameState BattleFixture::State() {
    return Find<Managers::GameManager>().GameState().Value();
}

void BattleFixture::Mouse(Uint32 type, Engine::Float2 at) {
    SDL_Event event{};
    event.type = type;
    const int x = static_cast<int>(at.x);
    // SDL counts y from the top and the game from the bottom: on a screen 960 high, y 800 becomes
    // 160.
    const int y = App::RuntimeAssembly::GameSize.y - static_cast<int>(at.y);
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = 0;
        event.motion.x = x;
        event.motion.y = y;
        // Motion is reported with the left button held, so a move reads as part of a drag.
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    // SDL_PushEvent returns 1 only when the event was queued; 0 means filtered out and a negative
    // value an error.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void BattleFixture::Click(Engine::Float2 at) {
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    // A frame between press and release lets the game see them as two separate steps.
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Frames(1);
}

Engine::Float2 BattleFixture::CentreOf(const char* name) {
    for (auto* rect : Rt().Scenes().ActiveScene()->FindAll<Engine::RectTransform>()) {
        if (rect->Owner().Name() == name) {
            const auto corners = rect->WorldCorners();
            // Corners 0 and 2 are diagonal, so their midpoint is the centre: (100,40) and
            // (300,120) give (200,80).
            return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        }
    }
    // Fails the test without stopping it; the caller goes on with the point (0,0).
    ADD_FAILURE() << "no " << name;
    return {};
}

Engine::Float2 BattleFixture::ScreenOfCell(int x, int y) {
    auto* node = Find<Managers::GridManager>().RuntimeNodes().At(x, y);
    const Engine::Float3 screen =
        Engine::Camera::Main()->WorldToScreenPoint(node->Transform().Position());
    return {screen.x, screen.y};
}

Abstracts::Controllers::ICardController* BattleFixture::CardAt(int x, int y) {
    return Find<Managers::GridManager>().RuntimeNodes().At(x, y)->CurrentCard();
}

void BattleFixture::ReachTheFirstShop() {
    Rt().Scenes().LoadSceneAsync("Game");
    Frames(1);
    ASSERT_TRUE(Rt().RunUntil([&] { return State() == Enums::GameState::Stop; }, 600));
    Frames(70);  // the panel's slide
    ASSERT_TRUE(Find<Managers::ShopManager>().IsOpen());
}

// Takes the name without its extension. The picture goes to the test's data directory, and a
// second copy to $QB_SHOT_DIR when that is set.
void BattleFixture::Shot(const std::string& name) {
    std::string error;
    ASSERT_TRUE(Screen().SavePng(DataDirectory() / (name + ".png"), error)) << error;
    if (const char* keep = std::getenv("QB_SHOT_DIR")) {
        ASSERT_TRUE(Screen().SavePng(std::filesystem::path(keep) / (name + ".png"), error));
    }
}

}  // namespace Quillbarrow::Tests
