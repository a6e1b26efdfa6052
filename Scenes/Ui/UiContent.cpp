/*
 * Turns the UI content file into checked values for the kit and the panels. Load makes sure the UI
 * sprites are defined, reads the file and passes its text to Parse, which needs no services. Parse
 * reads each group in turn and replaces or clamps values it cannot use, so a missing or partly
 * wrong file still gives usable content. Texts are kept as name and value pairs, which Text looks
 * up later.
 */
#include "Scenes/Ui/UiContent.h"

#include <algorithm>

#include "Scenes/SceneSprites.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::Scenes::Ui {

namespace {

// Only these names are read from the file. A text under another name is never stored, and Text
// then returns the bare name, so a new text has to be added here as well.
const std::vector<std::string> TextNames = {
    "Loading", "Title",   "Battle",      "Settings",        "Sound",      "Haptics",  "Close",
    "Resume",  "Victory", "VictoryInfo", "Defeat",          "DefeatInfo", "Continue", "Retry",
    "Menu",    "Heroes",  "HeroesInfo",  "NewChapterTitle", "Wave"};

std::vector<UiContent::Tab> ReadTabs(const Helpers::ContentReader& content) {
    std::vector<UiContent::Tab> tabs;
    for (const Helpers::ContentReader& entry : content.Array("_tabs")) {
        UiContent::Tab tab;
        tab.key = entry.String("Key", "");
        if (tab.key.empty()) {
            // The tab is kept despite the warning.
            entry.Warn("Key", "is empty; the tab's lock state would not be remembered.");
        }
        tab.label = entry.String("Label", "");
        tab.icon = entry.String("Icon", "");
        // A tab without an idle icon uses its normal icon in both states.
        tab.idleIcon = entry.String("IdleIcon", tab.icon);
        tab.isLocked = entry.Bool("IsLocked", false);
        tab.canClicked = entry.Bool("CanClicked", true);
        tabs.push_back(std::move(tab));
    }
    // Without its second tab the menu has no battle button: the default tabs stand in.
    if (tabs.size() < 2) {
        // The defaults replace the whole list, so a single valid tab is dropped too. An unreadable
        // file gets them without this warning.
        if (content.IsReadable()) {
            content.Warn("_tabs", "needs a heroes tab and a battle tab; using the default two.");
        }
        // Order matters: heroes comes first and battle second.
        tabs = {{"page_button_heroes", "HEROES", "Ui/IconShield", "Ui/IconShieldIdle", true, false},
                {"page_button_battle", "BATTLE", "Ui/IconSword", "Ui/IconSwordIdle", false, true}};
    }
    return tabs;
}

float Positive(const Helpers::ContentReader& reader, const char* field, float fallback) {
    const float value = reader.Float(field, fallback);
    // Written as a negated comparison so that a NaN is refused as well. 10 is accepted, while 0
    // and 10.5 give the fallback.
    if (!(value > 0.0f) || value > 10.0f) {
        reader.Warn(field, "must be above 0 and at most 10 seconds; using the default.");
        return fallback;
    }
    return value;
}

void ReadConfetti(const Helpers::ContentReader& content, UiContent& ui) {
    const Helpers::ContentReader confetti = content.Object("_confetti");
    Engine::ParticleSettings& s = ui.confetti;
    // Values out of range are clamped without a warning: a count of 800 becomes 500.
    s.count = std::clamp(confetti.Int("Count", 90), 0, 500);
    s.lifetime = std::clamp(confetti.Float("Lifetime", 2.6f), 0.1f, 10.0f);
    s.speedMin = confetti.Float("SpeedMin", 160.0f);
    // Keeps the speed range from turning over: a SpeedMin of 500 with no SpeedMax raises the
    // maximum from 420 to 500.
    s.speedMax = std::max(s.speedMin, confetti.Float("SpeedMax", 420.0f));
    s.direction = confetti.Float("Direction", 90.0f);
    s.spread = confetti.Float("Spread", 120.0f);
    s.gravity = confetti.Float("Gravity", -320.0f);
    s.startSize = confetti.Float("StartSize", 14.0f);
    s.endSize = confetti.Float("EndSize", 8.0f);
    const auto colors = confetti.Strings("Colors");
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (const auto color = Engine::Color::FromHex(colors[i])) {
            ui.confettiColors.push_back(*color);
        } else {
            confetti.Warn("Colors[" + std::to_string(i) + "]", "is not a colour; left out.");
        }
    }
    // The list ends up with at least one colour, even when every entry was left out.
    if (ui.confettiColors.empty()) {
        ui.confettiColors.push_back(Engine::Color::White());
    }
}

}  // namespace

// An unknown name is returned as its own text, so a gap shows up on screen as the name.
std::string UiContent::Text(const std::string& name) const {
    for (const auto& [key, value] : _texts) {
        if (key == name) {
            return value;
        }
    }
    return name;
}

UiContent UiContent::Parse(const std::string& text, const std::string& file) {
    const auto content = Helpers::ContentReader::Parse(text, file);
    UiContent ui;
    const Helpers::ContentReader fades = content.Object("_fadeSeconds");
    // The fallbacks are the defaults the new object already holds, so they are stated in one
    // place.
    ui.panelFade = Positive(fades, "Panel", ui.panelFade);
    ui.coverFade = Positive(fades, "Cover", ui.coverFade);
    ui.pageFade = Positive(fades, "Page", ui.pageFade);
    ui.bannerFade = Positive(fades, "Banner", ui.bannerFade);
    ui.endPanelFade = Positive(fades, "EndPanel", ui.endPanelFade);
    const Helpers::ContentReader texts = content.Object("_texts");
    for (const std::string& name : TextNames) {
        // A name the file lacks is stored with itself as its text.
        ui._texts.emplace_back(name, texts.String(name, name));
    }
    ui.tabs = ReadTabs(content);
    ui.tabSelectScale = std::clamp(content.Float("_tabSelectScale", 1.15f), 0.5f, 2.0f);
    ui.tabRise = std::clamp(content.Float("_tabRise", 14.0f), 0.0f, 60.0f);
    ui.toggleOffColor = content.Color("_toggleOffColor", Engine::Color::White());
    ReadConfetti(content, ui);
    return ui;
}

UiContent UiContent::Load(const SceneServices& services) {
    // The sprite library outlives scenes: its sprites are read once per run.
    EnsureSpriteFile(services, SpritesPath, "Ui/Panel");
    // A missing file is parsed as empty text, which leads to the defaults.
    const auto text = services.resources.ReadText(Path);
    return Parse(text.value_or(std::string()), Path);
}

}  // namespace Quillbarrow::Scenes::Ui
