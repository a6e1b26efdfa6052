/*
 * Builds two full-screen panels, each on its own canvas, from the shared kit and the texts and
 * fade times in the UI content. The loading cover is complete in itself: its controller gets the
 * fader and the two opening flags. The settings panel is returned as pointers to its root, fader
 * and close button, because nothing here opens it or reacts to the close button. Its two switches
 * differ only in component class, name, icon and height, so one template builds both.
 */
#include "Scenes/Ui/SharedPanels.h"

#include "Scripts/Concretes/Controllers/LoadingCanvasController.h"
#include "Scripts/Concretes/Uis/HapticToggleButton.h"
#include "Scripts/Concretes/Uis/SoundToggleButton.h"

namespace Quillbarrow::Scenes::Ui {

namespace {

// The cover's order is above the settings' order, so loading hides an open settings panel too.
constexpr int CoverOrder = 100;
constexpr int SettingsOrder = 50;

// The name is both the row's object name and the key of its label text, so it has to be a name the
// content knows. Toggle must be constructible from the fields and offer SetButton.
template <class Toggle>
void AddToggleRow(Engine::GameObject& panel, const UiKit& kit, const UiContent& content,
                  const std::string& name, const std::string& icon, float y) {
    Engine::GameObject& row = kit.Node(panel, name, Box::At({0.5f, 0.5f}, {0, y}, {320, 60}));
    kit.Image(row, "Icon", Box::At({0, 0.5f}, {26, 0}, {40, 40}), icon);
    kit.Label(row, "Label", Box::At({0, 0.5f}, {130, 0}, {150, 44}), content.Text(name), 28,
              UiKit::Ink(), Engine::TextAlignment::MiddleLeft);
    // The switch is built in its on look, with the pill's on sprite and the knob to the right. At
    // 30 from the centre and 38 wide, the knob ends at 49, just inside the pill's half width of
    // 50.
    Engine::Button& pill =
        kit.Button(row, "Switch", Box::At({1, 0.5f}, {-56, 0}, {100, 44}), "Ui/PillOn", "", 0);
    Abstracts::Uis::ToggleButton::Fields fields;
    fields.knob =
        &kit.Image(pill.Owner(), "Knob", Box::At({0.5f, 0.5f}, {30, 0}, {38, 38}), "Ui/Knob")
             .Rect();
    // The knob lies on the pill and would otherwise catch the press meant for the switch.
    fields.knob->Owner().GetComponent<Engine::Image>()->SetRaycastTarget(false);
    fields.backgroundImage = pill.Owner().GetComponent<Engine::Image>();
    fields.onSprite = kit.SpriteOf("Ui/PillOn");
    fields.offSprite = kit.SpriteOf("Ui/PillOff");
    fields.offColor = content.toggleOffColor;
    pill.Owner().AddComponent<Toggle>(fields).SetButton(pill);
}

}  // namespace

void SharedPanels::AddLoadingCover(Engine::Scene& scene, const UiKit& kit, const UiContent& content,
                                   bool isOpen, bool isClose) {
    Engine::GameObject& canvas = kit.Canvas(scene, "LoadingCanvas", CoverOrder);
    Engine::GameObject& cover = kit.Node(canvas, "Cover", Box::Fill());
    // The last argument is whether the fader starts shown: a scene that opens covered needs the
    // cover visible from the start.
    auto& fader = kit.Fader(cover, content.coverFade, isClose);
    kit.Image(cover, "Back", Box::Fill(), "Ui/Cover");
    kit.Image(cover, "Crest", Box::At({0.5f, 0.5f}, {0, 90}, {220, 220}), "Ui/Crest");
    kit.Label(cover, "Title", Box::At({0.5f, 0.5f}, {0, -60}, {500, 60}), content.Text("Title"), 44,
              Engine::Color::FromBytes(255, 226, 122));
    kit.Label(cover, "Loading", Box::At({0.5f, 0.5f}, {0, -120}, {400, 40}),
              content.Text("Loading"), 26, Engine::Color::FromBytes(200, 210, 240));
    cover.AddComponent<Controllers::LoadingCanvasController>(
        Engine::Ref<Handlers::CanvasGroupHandler>(fader), isOpen, isClose);
}

SharedPanels::Settings SharedPanels::AddSettings(Engine::Scene& scene, const UiKit& kit,
                                                 const UiContent& content,
                                                 const std::string& closeText) {
    Engine::GameObject& canvas = kit.Canvas(scene, "SettingsCanvas", SettingsOrder);
    Settings settings;
    settings.panel = &kit.Node(canvas, "SettingsPanel", Box::Fill());
    settings.fader = &kit.Fader(*settings.panel, content.panelFade, false);
    kit.Image(*settings.panel, "Dim", Box::Fill(), "Ui/Dim");
    // This is the window of 420 by 380; the member settings.panel is the full-screen root that
    // also holds the dimming image and is what fades.
    Engine::GameObject& panel =
        kit.Image(*settings.panel, "Panel", Box::At({0.5f, 0.5f}, {0, 20}, {420, 380}), "Ui/Panel")
            .Owner();
    Engine::GameObject& ribbon =
        kit.Image(panel, "Ribbon", Box::At({0.5f, 1}, {0, 0}, {300, 70}), "Ui/Ribbon").Owner();
    kit.Label(ribbon, "Title", Box::Fill(), content.Text("Settings"), 32);
    // Rows are 60 high and their centres 80 apart, at 60 and -20, which leaves 20 between them.
    AddToggleRow<Uis::SoundToggleButton>(panel, kit, content, "Sound", "Ui/Speaker", 60);
    AddToggleRow<Uis::HapticToggleButton>(panel, kit, content, "Haptics", "Ui/Vibrate", -20);
    settings.close = &kit.Button(panel, "Close", Box::At({0.5f, 0}, {0, 70}, {220, 72}),
                                 "Ui/ButtonGreen", closeText, 30);
    return settings;
}

}  // namespace Quillbarrow::Scenes::Ui
