/*
 * Runs the menu tutorial inside a small menu scene whose outside services are fakes, and drives it
 * by setting the game state, clicking buttons and advancing frames. A test passes its steps to
 * Build, then calls OpenMenu, which sets the state to Menu and waits for the first step, and then
 * clicks that step's target. Results are read from the finger images, the buttons' interactable
 * flags, the tutorial's index and the fake save records. The fakes outlive a scene, so tests that
 * build several scenes unload the old one and reset saves and state in between.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/UiModule.h"
#include "Scripts/Concretes/Managers/MenuManager.h"
#include "Scripts/Concretes/Tutorials/MenuClickButtonTutorialController.h"
#include "Scripts/Concretes/Tutorials/TutorialManager.h"
#include "Tests/Scripts/Chain/ChainFakes.h"
#include "Tests/Scripts/TestSupport/UiSceneFixture.h"
#include "Tests/Scripts/Tutorials/TutorialFakes.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests::Tutorials {
namespace {

using Enums::GameState;
using Models::MenuInfoModel;

// Member order matters: cards is constructed from sound, and members are initialized in the order
// they are declared, so sound has to stay above it.
struct MenuServices {
    FakeSaveLoad saves;
    FakeGame game;
    Chain::FakeSound sound;
    Chain::FakeCardService cards{sound};
};

// A menu scene on the fakes: a locked heroes tab and the battle tab, the battle page's button,
// two hero cards (each target with its own finger), the menu service and one menu tutorial.
class MenuTutorialTest : public RuntimeFixture {
protected:
    static constexpr const char* Key = "tutorial_menu";

    MenuTutorialTest() {
        Rt().GetScreen().SetSize(540, 960);
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
        Rt().EmplaceModule<Engine::UiModule>();
        // The two sprites differ in their first argument, which lets the blink test tell them
        // apart.
        _finger1 = Engine::Sprite(1, {100, 100}, 100.0f, {0.5f, 0.5f});
        _finger2 = Engine::Sprite(2, {100, 100}, 100.0f, {0.5f, 0.5f});
    }
    // Unloads the scene while _services is still alive. The members are destroyed after this body
    // but before the base class, so leaving the unload to the base would let scene objects outlive
    // the fakes bound into their container.
    ~MenuTutorialTest() override { Rt().Scenes().UnloadAll(); }

    void Build(std::vector<MenuInfoModel> steps) {
        // The scene callback captures just this, so the steps must be in the member before
        // LoadScene runs it.
        _steps = std::move(steps);
        // The pointers of an earlier build belong to a scene that is gone. Without the clear,
        // index 0 would still name the old heroes tab and the new tabs would land at 2 and 3.
        _tabs.clear();
        _heroes.clear();
        LoadScene("Menu", [this](Engine::Scene& scene) {
            auto& context = scene.CreateObject("SceneContext");
            context.AddComponent<Engine::SceneContext>(scene);
            context.AddComponent<FakeInstaller>([this](Engine::Container& container) {
                using namespace Abstracts::Services;
                container.BindRuntimeServices();
                container.BindInstance<ISaveLoadService>(_services.saves);
                container.BindInstance<IGameService>(_services.game);
                container.BindInstance<ISoundService>(_services.sound);
                container.BindInstance<ICardService>(_services.cards);
                // The menu service is the one game service here that is not a fake: it is looked
                // up in the scene, so the callback has to create the MenuManager object further
                // down.
                container.BindFromComponentInHierarchy<IMenuService, Managers::MenuManager>();
            });
            auto& row = scene.CreateObject("Tabs");
            std::vector<Engine::Ref<Uis::NavigationMenuPageButton>> tabs;
            for (const char* key : {"tab_heroes", "tab_battle"}) {
                // The argument is evaluated before the element is added, so the first tab
                // (tab_heroes) sees an empty list and is built locked, and the second (tab_battle)
                // is built open.
                tabs.emplace_back(AddTab(scene, row, key, tabs.empty()));
            }
            auto& rowManager = row.AddComponent<Managers::NavigationMenuPageButtonManager>(tabs);
            auto& page = scene.CreateObject("BattlePage");
            auto& battleObject = page.CreateChild("BattleButton");
            auto& battleButton = battleObject.AddComponent<Engine::Button>();
            auto& battle = battleObject.AddComponent<Uis::BattleNavigationButton>(
                GameState::Game, *Finger(battleObject));
            battle.SetButton(battleButton);
            _battle = &battleButton;
            auto& battlePage = page.AddComponent<Controllers::BattlePageController>(battle);
            auto& panel = scene.CreateObject("Heroes");
            std::vector<Uis::HeroCardUiController*> cards;
            for (int i = 0; i < 2; ++i) {
                auto& card = panel.CreateChild("Hero" + std::to_string(i));
                Uis::HeroCardUiController::Authored authored;
                authored.id = i;
                authored.key = "hero_" + std::to_string(i);
                authored.button = &card.AddComponent<Engine::Button>();
                // The hero card takes the finger's game object, whereas the tabs and the battle
                // button take its Image, hence the step back to the owner.
                authored.fingerImage = &Finger(card)->Owner();
                _heroes.push_back(authored.button);
                cards.push_back(&card.AddComponent<Uis::HeroCardUiController>(authored));
            }
            auto& heroes = panel.AddComponent<Uis::HeroCardUiManager>(cards);
            scene.CreateObject("Menu").AddComponent<Managers::MenuManager>(battlePage, rowManager,
                                                                           heroes);
            auto& tutorialObject = scene.CreateObject("MenuTutorial");
            // The two empty fields are the tutorial's own finger object and renderer. They stay
            // empty because each target in the menu brings its own finger.
            _tutorial =
                &tutorialObject
                     .AddComponent<Quillbarrow::Tutorials::MenuClickButtonTutorialController>(
                         Abstracts::Tutorials::TutorialController::Fields{
                             Key, {}, {}, _finger1, _finger2},
                         _steps);
            scene.CreateObject("TutorialManager")
                .AddComponent<Quillbarrow::Tutorials::TutorialManager>(
                    std::vector<Engine::Ref<Abstracts::Tutorials::TutorialController>>{_tutorial});
        });
        Frames(1);
        for (Engine::Button* hero : _heroes) {
            hero->Owner().SetActive(true);  // the fake card service has no hero kinds
        }
    }

    // Builds one tab with its page and records it in _tabs, so the call order fixes the indexes
    // the tests use. A locked tab also starts as not clickable; the tab step has to lift both.
    Uis::NavigationMenuPageButton* AddTab(Engine::Scene& scene, Engine::GameObject& row,
                                          const char* key, bool locked) {
        auto& tab = row.CreateChild(key);
        auto& button = tab.AddComponent<Engine::Button>();
        auto& page = scene.CreateObject(std::string("Page ") + key);
        page.AddComponent<Engine::CanvasGroup>();
        Uis::NavigationMenuPageButton::Fields fields;
        fields.key = key;
        fields.isLocked = locked;
        fields.canClicked = !locked;
        fields.rectTransform = tab.AddComponent<Engine::RectTransform>();
        fields.canvasGroupHandler = page.AddComponent<Handlers::CanvasGroupHandler>(0.25f);
        fields.iconImage = tab.CreateChild("Icon").AddComponent<Engine::Image>();
        fields.lockImage = tab.CreateChild("Lock").AddComponent<Engine::Image>();
        fields.fingerImage = Finger(tab);
        auto& component = tab.AddComponent<Uis::NavigationMenuPageButton>(fields);
        component.SetButton(button);
        _tabs.push_back(&component);
        return &component;
    }

    // Adds a hidden finger under a target. The child's name is what FingerOf searches for, and it
    // starts inactive so that a test can see the step turn it on.
    static Engine::Image* Finger(Engine::GameObject& parent) {
        auto& finger = parent.CreateChild("Finger");
        auto& image = finger.AddComponent<Engine::Image>();
        finger.SetActive(false);
        return &image;
    }

    // The menu opens; the tutorial waits its second.
    void OpenMenu() {
        _services.game.State.SetValue(GameState::Menu);
        Frames(62);
    }

    // Makes a step from a pointer to one of the model's flags, so a table can name the kind of
    // step as data. The other fields keep the model's defaults.
    static MenuInfoModel Step(bool MenuInfoModel::*flag) {
        MenuInfoModel model;
        model.*flag = true;
        return model;
    }

    // Lives for the whole test, across several builds, so a saved tutorial or a Menu state from
    // one case carries over unless the test resets it.
    MenuServices _services;
    std::vector<MenuInfoModel> _steps;
    // Index 0 is the locked heroes tab and index 1 the open battle tab. The pointers are valid
    // until the scene is unloaded.
    std::vector<Uis::NavigationMenuPageButton*> _tabs;
    std::vector<Engine::Button*> _heroes;
    Engine::Button* _battle = nullptr;
    Quillbarrow::Tutorials::MenuClickButtonTutorialController* _tutorial = nullptr;
    Engine::Sprite _finger1;
    Engine::Sprite _finger2;
};

// One row of the step table. The buttons are given as functions of the fixture rather than as
// pointers, because they do not exist until Run has built the scene.
struct StepCase {
    const char* name;
    bool MenuInfoModel::*flag;
    // The target's button and its finger.
    std::function<Engine::Button*(MenuTutorialTest&)> target;
    // Buttons held back while the step runs, and given back when it completes.
    std::function<std::vector<Engine::Button*>(MenuTutorialTest&)> held;
};

// Gives the table's lambdas, which are not members of the fixture, public access to its protected
// buttons. The lambdas take the base type and cast down to this one, which holds because Run
// passes itself.
class MenuStepTest : public MenuTutorialTest {
public:
    Engine::Button* Tab(std::size_t i) const { return _tabs[i]->Button(); }
    Engine::Button* Battle() const { return _battle; }
    Engine::Button* Hero(std::size_t i) const { return _heroes[i]; }
    const Quillbarrow::Tutorials::MenuClickButtonTutorialController& Tutorial() const {
        return *_tutorial;
    }
    void Run(const StepCase& c);
};

// Finds the finger among the button's direct children.
Engine::GameObject& FingerOf(const Engine::Button& button) {
    const Engine::GameObject& owner = button.Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        if (owner.Child(i).Name() == "Finger") {
            return owner.Child(i);
        }
    }
    // A target without a finger means the scene was built wrongly, and there is no object to
    // return a reference to, so the run ends here.
    std::abort();
}

void MenuStepTest::Run(const StepCase& c) {
    // A second step on another target, which keeps the tutorial running.
    const bool battle = c.flag == &MenuInfoModel::IsBattleButton;
    // The battle case is followed by the battle tab, the other cases by the battle button. If both
    // steps shared a target, its finger could be showing again when the test expects it hidden.
    Build({Step(c.flag),
           Step(battle ? &MenuInfoModel::IsBattlePageButton : &MenuInfoModel::IsBattleButton)});
    // Looked up after Build, which replaces the buttons.
    Engine::Button* target = c.target(*this);
    const std::vector<Engine::Button*> held = c.held(*this);
    EXPECT_FALSE(FingerOf(*target).ActiveSelf());
    OpenMenu();
    EXPECT_TRUE(FingerOf(*target).ActiveSelf()) << "the target's finger shows";
    EXPECT_TRUE(target->Interactable());
    for (Engine::Button* button : held) {
        EXPECT_FALSE(button->Interactable()) << button->Owner().Name();
    }
    // Another target's click does not move the tutorial on.
    if (target != Tab(1)) {
        // The result of this click is not checked, because in the hero case the battle tab is
        // itself one of the held buttons. What counts in each case is that the index stays at 0.
        Tab(1)->Click();
        EXPECT_EQ(Tutorial().TutorialIndex(), 0);
    }
    EXPECT_TRUE(target->Click());
    Frames(1);
    EXPECT_FALSE(FingerOf(*target).ActiveSelf());
    for (Engine::Button* button : held) {
        EXPECT_TRUE(button->Interactable()) << button->Owner().Name();
    }
    // Index 1 is the second step, and the tutorial is not done because that step is still waiting
    // for its click.
    EXPECT_EQ(Tutorial().TutorialIndex(), 1);
    EXPECT_FALSE(Tutorial().IsDone());
    // One listener may remain on the button besides the step's own; a count of 2 would mean the
    // step left its handler behind.
    EXPECT_EQ(target->OnClick().ListenerCount(), 1u) << "the step's handler is removed";
}

TEST_F(MenuStepTest, EachStepShowsItsFingerHoldsTheOthersAndCompletesOnItsTarget) {
    const StepCase cases[] = {
        {"battle button", &MenuInfoModel::IsBattleButton,
         [](MenuTutorialTest& t) { return static_cast<MenuStepTest&>(t).Battle(); },
         [](MenuTutorialTest&) { return std::vector<Engine::Button*>{}; }},
        {"tab unlock", &MenuInfoModel::IsOpenCardLock,
         [](MenuTutorialTest& t) { return static_cast<MenuStepTest&>(t).Tab(0); },
         [](MenuTutorialTest& t) {
             return std::vector<Engine::Button*>{static_cast<MenuStepTest&>(t).Battle()};
         }},
        {"hero choice", &MenuInfoModel::IsSelectHero,
         [](MenuTutorialTest& t) { return static_cast<MenuStepTest&>(t).Hero(0); },
         [](MenuTutorialTest& t) {
             auto& s = static_cast<MenuStepTest&>(t);
             return std::vector<Engine::Button*>{s.Hero(1), s.Tab(0), s.Tab(1)};
         }},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rt().Scenes().UnloadAll();
        // A save record left by an earlier case could make the next tutorial count as already
        // done.
        _services.saves.Records.clear();
        // Must leave Menu before the next Build, otherwise the new scene would come up with the
        // menu already open and the check that the finger starts hidden could fail.
        _services.game.State.SetValue(GameState::None);
        Frames(1);
        Run(c);
    }
}

TEST_F(MenuTutorialTest, TheTabStepUnlocksTheTabAndTheLastStepSavesTheTutorialDone) {
    Build({Step(&MenuInfoModel::IsOpenCardLock), Step(&MenuInfoModel::IsBattlePageButton)});
    OpenMenu();
    // This tab was built locked and not clickable, so it is the running step that made it
    // clickable.
    EXPECT_TRUE(_tabs[0]->CanClicked());
    EXPECT_TRUE(_tabs[0]->Button()->Click());
    // The unlock and the page change are given 40 frames. The last step below gets none, so the
    // done flag and the save record must be set within the click itself.
    Frames(40);
    EXPECT_FALSE(_tabs[0]->IsLocked());
    EXPECT_TRUE(_tabs[0]->IsSelected().Value());
    EXPECT_TRUE(FingerOf(*_tabs[1]->Button()).ActiveSelf());
    EXPECT_TRUE(_tabs[1]->Button()->Click());
    EXPECT_TRUE(_tutorial->IsDone());
    EXPECT_EQ(_services.saves.Records.count(Key), 1u);
    // Opening the menu again starts nothing.
    OpenMenu();
    EXPECT_FALSE(FingerOf(*_tabs[1]->Button()).ActiveSelf());
}

TEST_F(MenuTutorialTest, TheFingerBlinksTheTutorialsSpritesEverySecond) {
    Build({Step(&MenuInfoModel::IsBattleButton)});
    OpenMenu();
    const Engine::Image& finger = *FingerOf(*_battle).GetComponent<Engine::Image>();
    // The sprite is sampled 62, 123 and 183 frames after the menu opens. Neighbouring samples lie
    // about one blink apart, so each must show the other sprite.
    EXPECT_EQ(finger.Sprite(), _finger2);
    Frames(61);
    EXPECT_EQ(finger.Sprite(), _finger1);
    Frames(60);
    EXPECT_EQ(finger.Sprite(), _finger2);
}

// The hero step's click leaves the first hero chosen, whether or not it was chosen before (a
// first launch shows the default hero chosen, and the card's click toggles), and saves it.
TEST_F(MenuTutorialTest, TheHeroStepLeavesTheFirstHeroChosen) {
    for (const bool chosenBefore : {true, false}) {
        SCOPED_TRACE(chosenBefore ? "chosen before" : "not chosen before");
        Rt().Scenes().UnloadAll();
        _services.saves.Records.clear();
        _services.game.State.SetValue(GameState::None);
        Frames(1);
        Build({Step(&MenuInfoModel::IsSelectHero), Step(&MenuInfoModel::IsBattleButton)});
        auto& first = *_heroes[0]->Owner().GetComponent<Uis::HeroCardUiController>();
        auto& second = *_heroes[1]->Owner().GetComponent<Uis::HeroCardUiController>();
        // Set after Build, which creates the card, and before the step starts. With true, a plain
        // toggle on the click would end with no hero chosen; with false, the toggle alone would
        // do.
        first.IsSelected().SetValue(chosenBefore);
        OpenMenu();
        EXPECT_TRUE(_heroes[0]->Click());
        EXPECT_TRUE(first.IsSelected().Value());
        EXPECT_FALSE(second.IsSelected().Value());
        // The hero choice is saved under its own key, apart from the tutorial's record, which is
        // not due until the second step completes.
        EXPECT_EQ(_services.saves.Records.count("hero_card_data"), 1u);
        EXPECT_EQ(_tutorial->TutorialIndex(), 1);
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests::Tutorials
