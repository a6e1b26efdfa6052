/*
 * Builds the battle's on-screen display on two canvases, one for the top strip, wall health bar
 * and wave banner and a higher one for the end panels, then has the shared settings panel and
 * loading cover added. Add loads a UiContent and makes a UiKit, which the helpers for the parts
 * draw on. A helper makes the images and labels first and then attaches the controller or display
 * that works on them, passing it what was made. Value labels start empty or at 0 and are left to
 * those components.
 */
#include "Scenes/Hud/HudObjects.h"

#include "Engine/Ui/UiParticleEmitter.h"
#include "Scenes/Ui/SharedPanels.h"
#include "Scripts/Concretes/Controllers/HealthBarController.h"
#include "Scripts/Concretes/Controllers/InGameSettingsPanelController.h"
#include "Scripts/Concretes/Controllers/WaveInfoPanelController.h"
#include "Scripts/Concretes/Controllers/WinLosePanelController.h"
#include "Scripts/Concretes/Handlers/ConfettiHandler.h"
#include "Scripts/Concretes/Handlers/InGameCoinSpriteAnimationHandler.h"
#include "Scripts/Concretes/Uis/EnemyCountDisplay.h"
#include "Scripts/Concretes/Uis/InGameCoinDisplayWithAnimation.h"
#include "Scripts/Concretes/Uis/ManaSpeedDisplay.h"
#include "Scripts/Concretes/Uis/NavigationButton.h"
#include "Scripts/Concretes/Uis/SettingsOpenButton.h"
#include "Scripts/Concretes/Uis/WaveDisplay.h"
#include "Scripts/Ecs/Systems/Players/SetPlayerWallHealthSystem.h"

namespace Quillbarrow::Scenes::Hud {

namespace {

using Ui::Box;
using Ui::UiContent;
using Ui::UiKit;

constexpr int HudOrder = 10;
// Sorts above HudOrder, so the end panels cover the strip and the health bar; keep it the larger
// of the two.
constexpr int EndPanelOrder = 60;
constexpr float TopStripHeight = 42.0f;
// The wall band's centre, in canvas pixels from the bottom (world y 0.65 at 60 px per unit).
constexpr float WallY = 519.0f;
// At 60 px per unit, 820 lies (820 - 519) / 60, about 5 units, above the wall's centre, over the
// stretch the enemies walk down.
constexpr float BannerY = 820.0f;
// The top strip's chips from the left: coins, mana speed, wave (from the centre), enemies.
constexpr float CoinsX = 62.0f;
// Chips are placed by their centres: coins reach 52 px to either side of 62, from 10 to 114, and
// speed 46 px to either side of 170, from 124 to 216, so 10 px stay between them. A wider chip
// needs its centre moved too.
constexpr float CoinsWidth = 104.0f;
constexpr float SpeedX = 170.0f;
constexpr float SpeedWidth = 92.0f;
constexpr float WaveX = 12.0f;

Box IconBox() {
    return Box::At({0, 0.5f}, {16, 0}, {28, 28});
}

// An icon and a value in a dark chip of the top strip; no icon when icon is null.
Engine::Text& AddChip(Engine::GameObject& strip, const UiKit& kit, const char* name,
                      const char* icon, float x, float anchorX, const char* value,
                      float width = 118.0f) {
    Engine::GameObject& chip =
        kit.Image(strip, name, Box::At({anchorX, 0.5f}, {x, 0}, {width, 32}), "Ui/Chip").Owner();
    if (icon) {
        kit.Image(chip, "Icon", IconBox(), icon).SetRaycastTarget(false);
    }
    // The text takes what is right of the 32 px icon area, less 3 px at each end: a chip 118 wide
    // gets a label 80 wide centred at 75, from 35 to 115. The area stays reserved without an icon,
    // which lets AddCoins put its own there.
    return kit.Label(chip, "Value",
                     Box::At({0, 0.5f}, {32 + (width - 32) * 0.5f, 0}, {width - 38, 30}), value, 22,
                     Engine::Color::White(), Engine::TextAlignment::MiddleLeft);
}

// The coin chip at the strip's left end. The coin flights land on the battle's coin icon, so the
// chip shows that icon, and makes one when the scene has none.
void AddCoins(Engine::Scene& scene, Engine::GameObject& strip, const UiKit& kit) {
    auto* icon = scene.FindFirst<Handlers::InGameCoinSpriteAnimationHandler>();
    Engine::Text& coins = AddChip(strip, kit, "Coins", nullptr, CoinsX, 0.0f, "0", CoinsWidth);
    Engine::GameObject& chip = *coins.Owner().Parent();
    if (!icon) {
        Engine::Image& made = kit.Image(chip, "Icon", IconBox(), "Ui/Coin");
        made.SetRaycastTarget(false);
        icon = &made.Owner().AddComponent<Handlers::InGameCoinSpriteAnimationHandler>();
    }
    chip.AddComponent<Uis::InGameCoinDisplayWithAnimation>(Engine::Ref(coins), Engine::Ref(icon));
}

void AddTopStrip(Engine::Scene& scene, Engine::GameObject& canvas, const UiKit& kit) {
    // Stretched between the upper corners with the pivot on the top edge, so the strip hangs down
    // 42 px at any canvas width.
    Engine::GameObject& strip =
        kit.Image(canvas, "TopStrip", {{0, 1}, {1, 1}, {0, 0}, {0, TopStripHeight}, {0.5f, 1}},
                  "Ui/TopBar")
            .Owner();
    AddCoins(scene, strip, kit);
    Engine::Text& speed = AddChip(strip, kit, "ManaSpeed", "Ui/Bolt", SpeedX, 0.0f, "", SpeedWidth);
    speed.Owner().Parent()->AddComponent<Uis::ManaSpeedDisplay>(
        std::vector<Engine::Ref<Engine::Text>>{Engine::Ref(speed)});
    Engine::Text& wave = AddChip(strip, kit, "Wave", "Ui/Flag", WaveX, 0.5f, "");
    wave.Owner().AddComponent<Uis::WaveDisplay>(Engine::Ref(wave));
    Engine::Text& enemies = AddChip(strip, kit, "Enemies", "Ui/Skull", -120, 1.0f, "0");
    enemies.Owner().AddComponent<Uis::EnemyCountDisplay>(Engine::Ref(enemies));
    Engine::Button& gear = kit.Button(
        strip, "SettingsButton", Box::At({1, 0.5f}, {-30, 0}, {38, 38}), "Ui/RoundButton", "", 0);
    // The gear covers most of the button, 38 - 2 * 4 = 30 px square, so it is no raycast target:
    // presses are meant for the button below it.
    kit.Image(gear.Owner(), "Gear", Box::Fill(4), "Ui/Gear").SetRaycastTarget(false);
    gear.Owner().AddComponent<Uis::SettingsOpenButton>().SetButton(gear);
}

void AddHealthBar(Engine::GameObject& canvas, const UiKit& kit, const SceneServices& services) {
    Engine::GameObject& bar =
        kit.Image(canvas, "HealthBar", Box::At({0.5f, 0}, {0, WallY}, {300, 24}), "Ui/HealthBack")
            .Owner();
    bar.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Engine::Image& fill = kit.Image(bar, "Fill", Box::Fill(3), "Ui/HealthFill");
    fill.SetImageType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);
    kit.Image(bar, "Heart", Box::At({0, 0.5f}, {-4, 0}, {34, 34}), "Ui/Heart")
        .SetRaycastTarget(false);
    Engine::Text& text = kit.Label(bar, "Value", Box::Fill(), "", 18);
    Engine::Ecs::World* world = services.world;
    bar.AddComponent<Controllers::HealthBarController>(
        Engine::Ref(fill), std::vector<Engine::Ref<Engine::Text>>{Engine::Ref(text)},
        [world](float maxHealth) {
            using Systems::Players::SetPlayerWallHealthSystem;
            // The system is looked up at each call rather than kept, so the bar can be built
            // before the system exists. With no world or no such system the new maximum is
            // dropped, and nothing here sends it again. The world is captured as a plain pointer
            // and must outlive this function.
            if (auto* wall =
                    world ? world->GetExistingSystem<SetPlayerWallHealthSystem>() : nullptr) {
                wall->SetHealthData(maxHealth);
            }
        });
}

void AddBanner(Engine::GameObject& canvas, const UiKit& kit, const UiContent& content) {
    Engine::GameObject& banner =
        kit.Image(canvas, "WaveBanner", Box::At({0.5f, 0}, {0, BannerY}, {380, 84}), "Ui/Ribbon")
            .Owner();
    auto& fader = kit.Fader(banner, content.bannerFade, false);
    fader.Owner().GetComponent<Engine::Image>()->SetRaycastTarget(false);
    auto& text = kit.Label(banner, "Info", Box::Fill(), "", 34);
    banner.AddComponent<Controllers::WaveInfoPanelController>(Engine::Ref(fader),
                                                              Engine::Ref(text));
}

Engine::GameObject& AddEndPanel(Engine::GameObject& root, const UiKit& kit,
                                const UiContent& content, const char* name, const char* title,
                                const char* info) {
    Engine::GameObject& panel =
        kit.Image(root, name, Box::At({0.5f, 0.5f}, {0, 40}, {440, 400}), "Ui/Panel").Owner();
    // Centred on the panel's top edge: of the ribbon's 80 px, 40 stand above the panel and 40
    // inside it.
    Engine::GameObject& ribbon =
        kit.Image(panel, "Ribbon", Box::At({0.5f, 1}, {0, 0}, {340, 80}), "Ui/Ribbon").Owner();
    kit.Label(ribbon, "Title", Box::Fill(), content.Text(title), 38);
    kit.Label(panel, "Info", Box::At({0.5f, 1}, {0, -130}, {380, 90}), content.Text(info), 26,
              UiKit::Ink());
    panel.SetActive(false);
    return panel;
}

void AddNavigation(Engine::GameObject& panel, const UiKit& kit, const std::string& label,
                   const char* sprite, float x, Enums::GameState target) {
    // The label serves as text and as object name, so the name follows the loaded texts and is no
    // fixed key to search by. Two buttons 180 wide at x -100 and 100 keep 20 px between them and
    // 30 px to the edges of the 440 px panel.
    Engine::Button& button =
        kit.Button(panel, label, Box::At({0.5f, 0}, {x, 80}, {180, 72}), sprite, label, 28);
    button.Owner().AddComponent<Uis::NavigationButton>(target).SetButton(button);
}

Engine::GameObject& AddConfetti(Engine::GameObject& root, const UiKit& kit,
                                const UiContent& content) {
    Engine::GameObject& confetti =
        kit.Node(root, "Confetti", Box::At({0.5f, 1}, {0, -40}, {10, 10}));
    const int colors = static_cast<int>(content.confettiColors.size());
    // Makes one emitter per colour. With no colours the loop body, and with it the division by
    // colors, does not run, and the confetti object stays without bursts.
    for (int i = 0; i < colors; ++i) {
        auto& emitter = kit.Node(confetti, "Burst " + std::to_string(i), Box::Fill())
                            .AddComponent<Engine::UiParticleEmitter>();
        emitter.SetRaycastTarget(false);
        // The shared settings are copied first and then adjusted; the other way round, the copy
        // would overwrite the changes.
        emitter.Settings() = content.confetti;
        // The total is shared out by whole division: 100 pieces over 6 colours would give 16 each,
        // 96 in all. The minimum of 1 keeps a colour from vanishing when there are more colours
        // than pieces.
        emitter.Settings().count = std::max(1, content.confetti.count / colors);
        emitter.Settings().direction = -90.0f;  // down from the top edge
        emitter.Settings().startColor = content.confettiColors[i];
        emitter.Settings().endColor = content.confettiColors[i].WithAlpha(0.0f);
        emitter.Settings().sprite = kit.SpriteOf("Ui/Confetti");
    }
    confetti.AddComponent<Handlers::ConfettiHandler>();
    // Switched off at the parent, so one SetActive there turns the bursts on together.
    confetti.SetActive(false);
    return confetti;
}

void AddEndPanels(Engine::Scene& scene, const UiKit& kit, const UiContent& content) {
    Engine::GameObject& canvas = kit.Canvas(scene, "EndCanvas", EndPanelOrder);
    Engine::GameObject& root = kit.Node(canvas, "EndPanels", Box::Fill());
    auto& fader = kit.Fader(root, content.endPanelFade, false);
    kit.Image(root, "Dim", Box::Fill(), "Ui/Dim");
    Engine::GameObject& win = AddEndPanel(root, kit, content, "WinPanel", "Victory", "VictoryInfo");
    AddNavigation(win, kit, content.Text("Continue"), "Ui/ButtonGreen", 0, Enums::GameState::Menu);
    Engine::GameObject& lose = AddEndPanel(root, kit, content, "LosePanel", "Defeat", "DefeatInfo");
    AddNavigation(lose, kit, content.Text("Retry"), "Ui/ButtonOrange", -100,
                  Enums::GameState::Game);
    AddNavigation(lose, kit, content.Text("Menu"), "Ui/ButtonBlue", 100, Enums::GameState::Menu);
    Engine::GameObject& confetti = AddConfetti(root, kit, content);
    root.AddComponent<Controllers::WinLosePanelController>(
        Controllers::WinLosePanelController::Fields{fader, win, lose, confetti});
}

void AddSettings(Engine::Scene& scene, const UiKit& kit, const UiContent& content) {
    const auto settings =
        Ui::SharedPanels::AddSettings(scene, kit, content, content.Text("Resume"));
    settings.panel->AddComponent<Controllers::InGameSettingsPanelController>(
        Engine::Ref(settings.fader), Engine::Ref(settings.close));
}

}  // namespace

void HudObjects::Add(Engine::Scene& scene, const SceneServices& services) {
    // Both live just for this call and the helpers take them by reference, so a component that
    // needs a value later must hold its own copy.
    const UiContent content = UiContent::Load(services);
    const UiKit kit(services);
    Engine::GameObject& canvas = kit.Canvas(scene, "HudCanvas", HudOrder);
    AddTopStrip(scene, canvas, kit);
    AddHealthBar(canvas, kit, services);
    AddBanner(canvas, kit, content);
    AddSettings(scene, kit, content);
    AddEndPanels(scene, kit, content);
    Ui::SharedPanels::AddLoadingCover(scene, kit, content, false, true);
}

}  // namespace Quillbarrow::Scenes::Hud
