/*
 * Builds the menu scene from the texts, icons and tab list held in UiContent. MenuObjects::Add
 * makes the canvas and a page with a fader for each tab, fills the first two pages, then builds
 * the tab row from the same list, so tab i opens page i. Helpers return the button or component
 * that the next step wires up, and MenuManager finally receives the battle page, the tab row and
 * the hero panel. The hero panel is looked up in the scene, so it has to be added before this
 * runs.
 */
#include "Scenes/Menu/MenuObjects.h"

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Render/RenderModule.h"
#include "Scenes/Enemies/EnemyObjects.h"
#include "Scenes/SceneSprites.h"
#include "Scenes/Ui/SharedPanels.h"
#include "Scripts/Concretes/Controllers/BattlePageController.h"
#include "Scripts/Concretes/Controllers/EnemyOnMenuController.h"
#include "Scripts/Concretes/Controllers/InMenuNewChapterUnlockController.h"
#include "Scripts/Concretes/Controllers/InMenuSettingsPanelController.h"
#include "Scripts/Concretes/Managers/MenuManager.h"
#include "Scripts/Concretes/Managers/NavigationMenuPageButtonManager.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"
#include "Scripts/Concretes/Uis/ChapterStateTextDisplay.h"
#include "Scripts/Concretes/Uis/CloseMenuSettingsButton.h"
#include "Scripts/Concretes/Uis/GemDisplay.h"
#include "Scripts/Concretes/Uis/HeroCardUiManager.h"
#include "Scripts/Concretes/Uis/OpenMenuSettingsButton.h"

namespace Quillbarrow::Scenes::Menu {

namespace {

using Ui::Box;
using Ui::UiContent;
using Ui::UiKit;

// AddPage subtracts both bar heights from the canvas, so changing either one resizes the pages
// along with the bar.
constexpr float TabBarHeight = 110.0f;
constexpr float TopBarHeight = 64.0f;
constexpr float TabWidth = 200.0f;
// Puts the notice's canvas above the menu canvas, which uses order 0.
constexpr int NoticeOrder = 40;
// One of the enemy sprites, to tell whether their definitions are loaded.
constexpr const char* EnemySprite = "Enemies/Orc/Idle0";

// The bar spans the canvas width through its anchors, so its own width is 0, and it hangs down
// from the top edge by its pivot.
void AddTopBar(Engine::GameObject& canvas, const UiKit& kit) {
    Engine::GameObject& bar =
        kit.Node(canvas, "TopBar", {{0, 1}, {1, 1}, {0, 0}, {0, TopBarHeight}, {0.5f, 1}});
    Engine::GameObject& chip =
        kit.Image(bar, "Gems", Box::At({0, 0.5f}, {90, 0}, {150, 40}), "Ui/Chip").Owner();
    kit.Image(chip, "Icon", Box::At({0, 0.5f}, {18, 0}, {34, 34}), "Ui/Gem");
    auto& gems = kit.Label(chip, "Value", Box::At({0, 0.5f}, {88, 0}, {90, 36}), "0", 24,
                           Engine::Color::White(), Engine::TextAlignment::MiddleLeft);
    // The display gets the label itself; "0" is only the text it starts with.
    chip.AddComponent<Uis::GemDisplay>(Engine::Ref(gems));
    Engine::Button& gear = kit.Button(bar, "SettingsButton", Box::At({1, 0.5f}, {-40, 0}, {56, 56}),
                                      "Ui/RoundButton", "", 0);
    // The gear picture lies over its button, so it must not catch the pointer in the button's
    // place.
    kit.Image(gear.Owner(), "Gear", Box::Fill(6), "Ui/Gear").SetRaycastTarget(false);
    gear.Owner().AddComponent<Uis::OpenMenuSettingsButton>().SetButton(gear);
}

// Stretches a page over the canvas area between the two bars. The height is the canvas less 110 +
// 64 = 174, and the centre moves up by (110 - 64) / 2 = 23. On a canvas 1280 high the page is 1106
// high and runs from 110 to 1216, which leaves 64 for the top bar.
Engine::GameObject& AddPage(Engine::GameObject& canvas, const UiKit& kit, const char* name) {
    return kit.Node(canvas, name,
                    {{0, 0},
                     {1, 1},
                     {0, (TabBarHeight - TopBarHeight) * 0.5f},
                     {0, -(TabBarHeight + TopBarHeight)},
                     {0.5f, 0.5f}});
}

// The placeholder for the heroes tab, used only when the scene has no HeroCardUiManager; it holds
// fixed texts and no controller.
void FillHeroesPage(Engine::GameObject& page, const UiKit& kit, const UiContent& content) {
    Engine::GameObject& panel = kit.Image(page, "Panel", Box::Fill(30), "Ui/Panel").Owner();
    Engine::GameObject& ribbon =
        kit.Image(panel, "Ribbon", Box::At({0.5f, 1}, {0, 0}, {300, 70}), "Ui/Ribbon").Owner();
    kit.Label(ribbon, "Title", Box::Fill(), content.Text("Heroes"), 32);
    kit.Label(panel, "Info", Box::At({0.5f, 1}, {0, -110}, {400, 80}), content.Text("HeroesInfo"),
              24, UiKit::Ink());
}

// The enemies' sprites, when the battle scene has not loaded them yet.
void EnsureEnemySprites(const SceneServices& services) {
    EnsureSpriteFile(services, Enemies::EnemyObjects::SpritesPath, EnemySprite);
}

// The current chapter's enemy in front of the crest, hidden until its animator shows a frame.
void AddChapterEnemy(Engine::GameObject& page, const UiKit& kit, const SceneServices& services) {
    // Has to come before the image below, which names one of these sprites.
    EnsureEnemySprites(services);
    Engine::Image& figure =
        kit.Image(page, "ChapterEnemy", Box::At({0.5f, 0.5f}, {0, 0}, {220, 220}), EnemySprite);
    figure.SetRaycastTarget(false);
    figure.SetEnabled(false);
    auto& animator = figure.Owner().AddComponent<Engine::Animator>();
    // Without a render module there is no sprite library to bind, and nothing here enables the
    // figure again.
    if (services.render) {
        Engine::SpriteLibrary& sprites = services.render->Sprites();
        // The callback turns a frame's sprite name into a sprite and then enables the image, so
        // the first frame also reveals it. Figure and library are captured by reference and must
        // outlive the binding; the figure sits on the animator's own object.
        animator.BindSprite(figure, [&figure, &sprites](const std::string& name) {
            figure.SetSprite(sprites.Get(name));
            figure.SetEnabled(true);
        });
    }
    figure.Owner().AddComponent<Controllers::EnemyOnMenuController>(Engine::Ref(animator));
}

// Fills the page and returns its battle button, because the caller still has to add the finger,
// the navigation component and the page controller that depend on it.
Engine::Button& FillBattlePage(Engine::GameObject& page, const UiKit& kit, const UiContent& content,
                               const SceneServices& services) {
    kit.Label(page, "Title", Box::At({0.5f, 1}, {0, -60}, {520, 70}), content.Text("Title"), 48,
              Engine::Color::FromBytes(255, 226, 122));
    kit.Image(page, "Crest", Box::At({0.5f, 0.5f}, {0, 60}, {300, 300}), "Ui/Crest");
    AddChapterEnemy(page, kit, services);
    auto& chapter = kit.Label(page, "Chapter", Box::At({0.5f, 0}, {0, 250}, {400, 50}), "", 34);
    auto& state = kit.Label(page, "State", Box::At({0.5f, 0}, {0, 205}, {400, 40}), "", 26,
                            Engine::Color::FromBytes(200, 210, 240));
    // The display takes lists of texts; this page gives it one chapter label and one state label,
    // both blank at the start.
    page.AddComponent<Uis::ChapterStateTextDisplay>(std::vector<Engine::Ref<Engine::Text>>{chapter},
                                                    std::vector<Engine::Ref<Engine::Text>>{state});
    return kit.Button(page, "BattleButton", Box::At({0.5f, 0}, {0, 110}, {300, 96}),
                      "Ui/ButtonOrange", content.Text("Battle"), 40);
}

// Builds one tab in its unselected look and ties it to the page it shows. The index picks the
// tab's entry and its place in the row, and must be below the number of tabs, as it is not checked
// here.
Uis::NavigationMenuPageButton& AddTab(Engine::GameObject& bar, const UiKit& kit,
                                      const UiContent& content, std::size_t index,
                                      Handlers::CanvasGroupHandler& page) {
    const UiContent::Tab& spec = content.tabs[index];
    const float count = static_cast<float>(content.tabs.size());
    // Centres the row on the bar with a gap of 20 between tabs. Two tabs give (0 - 0.5) * 220 =
    // -110 and (1 - 0.5) * 220 = 110; a single tab lands at 0.
    const float x = (static_cast<float>(index) - (count - 1.0f) * 0.5f) * (TabWidth + 20.0f);
    Engine::Button& button =
        kit.Button(bar, "Tab " + spec.label, Box::At({0.5f, 0.5f}, {x, 0}, {TabWidth, 90}),
                   "Ui/TabIdle", "", 0);
    Engine::GameObject& tab = button.Owner();
    Uis::NavigationMenuPageButton::Fields fields;
    fields.key = spec.key;
    fields.isLocked = spec.isLocked;
    fields.canClicked = spec.canClicked;
    fields.rectTransform = tab.GetComponent<Engine::RectTransform>();
    // Both positions share x, so selecting a tab moves it only vertically, by tabRise.
    fields.unselectPosition = {x, 0};
    fields.selectPosition = {x, content.tabRise};
    fields.selectScale = content.tabSelectScale;
    fields.displayText = &kit.Label(tab, "Label", Box::At({0.5f, 0}, {0, 18}, {TabWidth, 30}),
                                    spec.label, 24, Engine::Color::FromBytes(255, 233, 176));
    // The label starts hidden and the icon starts as the idle one, which matches the unselected
    // state.
    fields.displayText->Owner().SetActive(false);
    fields.iconImage =
        &kit.Image(tab, "Icon", Box::At({0.5f, 0.5f}, {0, 12}, {48, 48}), spec.idleIcon);
    fields.iconImage->SetRaycastTarget(false);
    // Both icons are resolved to sprites here, so the tab component holds sprites and needs no
    // names or kit later.
    fields.selectedIcon = kit.SpriteOf(spec.icon);
    fields.unSelectedIcon = kit.SpriteOf(spec.idleIcon);
    fields.lockImage = &kit.Image(tab, "Lock", Box::At({0.5f, 0.5f}, {0, 8}, {48, 48}), "Ui/Lock");
    fields.lockImage->SetRaycastTarget(false);
    // This link decides which page the tab controls; the caller must pass the fader with the same
    // index.
    fields.canvasGroupHandler = page;
    fields.fingerImage =
        &kit.Image(tab, "Finger", Box::At({0.5f, 1}, {0, 30}, {48, 48}), "Ui/Finger");
    fields.fingerImage->Owner().SetActive(false);
    // The component is made from the finished fields, so anything set on the local struct after
    // this line would come too late.
    auto& component = tab.AddComponent<Uis::NavigationMenuPageButton>(fields);
    component.SetButton(button);
    return component;
}

// Builds the notice on a canvas of its own, with the fader on the root so that the dimmed backdrop
// and the panel fade together. The info text stays blank here and is handed to the controller.
void AddNewChapterNotice(Engine::Scene& scene, const UiKit& kit, const UiContent& content) {
    Engine::GameObject& canvas = kit.Canvas(scene, "NoticeCanvas", NoticeOrder);
    Engine::GameObject& root = kit.Node(canvas, "NewChapterNotice", Box::Fill());
    auto& fader = kit.Fader(root, content.panelFade, false);
    kit.Image(root, "Dim", Box::Fill(), "Ui/Dim");
    Engine::GameObject& panel =
        kit.Image(root, "Panel", Box::At({0.5f, 0.5f}, {0, 20}, {440, 340}), "Ui/Panel").Owner();
    Engine::GameObject& ribbon =
        kit.Image(panel, "Ribbon", Box::At({0.5f, 1}, {0, 0}, {340, 76}), "Ui/Ribbon").Owner();
    kit.Label(ribbon, "Title", Box::Fill(), content.Text("NewChapterTitle"), 32);
    auto& info =
        kit.Label(panel, "Info", Box::At({0.5f, 0.5f}, {0, 20}, {380, 120}), "", 28, UiKit::Ink());
    Engine::Button& close = kit.Button(panel, "Close", Box::At({0.5f, 0}, {0, 70}, {220, 72}),
                                       "Ui/ButtonGreen", content.Text("Close"), 30);
    close.SetInteractable(false);  // for the notice's first three seconds
    auto& notice = root.AddComponent<Controllers::InMenuNewChapterUnlockController>(
        Engine::Ref(fader), Engine::Ref(close), Engine::Ref(info));
    // The listener holds a Ref and asks it on each click, so a click after the controller is gone
    // does nothing instead of using a dangling reference.
    Engine::Ref<Controllers::InMenuNewChapterUnlockController> target(notice);
    close.OnClick().AddListener([target] {
        if (auto* shown = target.Get()) {
            shown->ClosePanel();
        }
    });
}

// Takes the panel from the shared builder and adds the menu's own behaviour: its controller on the
// panel and its close component on the close button.
void AddSettings(Engine::Scene& scene, const UiKit& kit, const UiContent& content) {
    const auto settings = Ui::SharedPanels::AddSettings(scene, kit, content, content.Text("Close"));
    settings.panel->AddComponent<Controllers::InMenuSettingsPanelController>(
        Engine::Ref(settings.fader));
    settings.close->Owner().AddComponent<Uis::CloseMenuSettingsButton>().SetButton(*settings.close);
}

}  // namespace

// Pages come before tabs because each tab needs its page's fader.
void MenuObjects::Add(Engine::Scene& scene, const SceneServices& services) {
    const UiContent content = UiContent::Load(services);
    const UiKit kit(services);
    Engine::GameObject& canvas = kit.Canvas(scene, "MenuCanvas", 0);
    kit.Image(canvas, "Background", Box::Fill(), "Ui/MenuBackground");

    // Holds one fader for each entry of content.tabs, in the same order; the tab loop below
    // indexes it without a check.
    std::vector<Handlers::CanvasGroupHandler*> pages;
    for (const UiContent::Tab& tab : content.tabs) {
        Engine::GameObject& page = AddPage(canvas, kit, ("Page " + tab.label).c_str());
        pages.push_back(&kit.Fader(page, content.pageFade, false));
    }
    // The hero panel, when the scene has one, is the heroes tab's page; else a placeholder.
    auto* heroes = scene.FindFirst<Uis::HeroCardUiManager>();
    // With a hero panel in the scene, the first tab fades that panel's object in place of the page
    // node made above. With no tabs at all, both branches are skipped, since front() on an empty
    // vector is undefined.
    if (heroes && !pages.empty()) {
        pages.front() = &kit.Fader(heroes->Owner(), content.pageFade, false);
    } else if (!pages.empty()) {
        FillHeroesPage(pages.front()->Owner(), kit, content);
    }
    // Stays empty when there are fewer than two tabs, and is passed to MenuManager in that state.
    Engine::Ref<Controllers::BattlePageController> battlePage;
    // The second tab is the battle page by position, not by key, so reordering the tabs in the
    // content moves the battle screen to another tab.
    if (pages.size() > 1) {
        Engine::Button& battle = FillBattlePage(pages[1]->Owner(), kit, content, services);
        Engine::Image& finger =
            kit.Image(battle.Owner(), "Finger", Box::At({0.5f, 1}, {0, 40}, {64, 64}), "Ui/Finger");
        // The finger overlaps the battle button, so it lets the pointer through; it starts hidden
        // and is handed to the button component.
        finger.SetRaycastTarget(false);
        finger.Owner().SetActive(false);
        auto& button = battle.Owner().AddComponent<Uis::BattleNavigationButton>(
            Enums::GameState::Game, finger);
        button.SetButton(battle);
        battlePage = &pages[1]->Owner().AddComponent<Controllers::BattlePageController>(button);
    }
    AddTopBar(canvas, kit);

    Engine::GameObject& bar =
        kit.Image(canvas, "TabBar", {{0, 0}, {1, 0}, {0, 0}, {0, TabBarHeight}, {0.5f, 0}},
                  "Ui/TabBar")
            .Owner();
    std::vector<Engine::Ref<Uis::NavigationMenuPageButton>> tabs;
    for (std::size_t i = 0; i < content.tabs.size(); ++i) {
        // Safe to index with i because the first loop pushed exactly one page per tab.
        tabs.emplace_back(AddTab(bar, kit, content, i, *pages[i]));
    }
    auto& row = bar.AddComponent<Managers::NavigationMenuPageButtonManager>(std::move(tabs));
    // Added last on the canvas because it needs the finished row; the battle page and the hero
    // panel may each be missing.
    canvas.AddComponent<Managers::MenuManager>(battlePage, Engine::Ref(row), Engine::Ref(heroes));

    AddNewChapterNotice(scene, kit, content);
    AddSettings(scene, kit, content);
    Ui::SharedPanels::AddLoadingCover(scene, kit, content, false, true);
}

}  // namespace Quillbarrow::Scenes::Menu
