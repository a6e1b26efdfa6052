/*
 * Builds small menu scenes, steps a fake clock through them and reads the outcome back from
 * components, stored records, recorded sounds and the log. The tab-row and battle-button fixtures
 * keep raw pointers to components that their build functions create, and the tests click through
 * those pointers, so a pointer is good only until the next build. Where a delay matters, a value
 * is read on both sides of the moment it should change; altering a delay in a widget means
 * altering the waits here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Scripts/Concretes/Controllers/EnemyOnMenuController.h"
#include "Scripts/Concretes/Controllers/InMenuNewChapterUnlockController.h"
#include "Scripts/Concretes/Controllers/LoadingCanvasController.h"
#include "Scripts/Concretes/Helpers/Events/BattleButtonPressEvent.h"
#include "Scripts/Concretes/Managers/NavigationMenuPageButtonManager.h"
#include "Scripts/Concretes/ScriptableObjects/ChapterDataContainerSO.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"
#include "Scripts/Concretes/Uis/ChapterStateTextDisplay.h"
#include "Tests/Scripts/TestSupport/UiSceneFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Enums::SoundName;
using Helpers::Events::EventBus;
using Uis::NavigationMenuPageButton;

// The key is also the name of the record the tab is saved under. The two flags are the state the
// tab has when no record is stored.
struct TabSpec {
    const char* key;
    bool locked;
    bool canClicked;
};

class TabRowTest : public UiSceneFixture {
protected:
    // Fills the lists in spec order, so one index means the same tab in _specs, _tabs, _pages and
    // _locks.
    void BuildRow(const std::vector<TabSpec>& specs) {
        // A member, not the argument: a later build of the same scene runs the first build
        // function again, after the first argument is gone.
        _specs = specs;
        // The build function appends, so the lists must be emptied before each build. Otherwise
        // index 0 would still point at a tab of the previous scene.
        _tabs.clear();
        _pages.clear();
        _locks.clear();
        Build(
            [&](Engine::Scene& scene) {
                auto& row = scene.CreateObject("Tabs");
                std::vector<Engine::Ref<NavigationMenuPageButton>> refs;
                for (const TabSpec& spec : _specs) {
                    auto& tab = row.CreateChild(spec.key);
                    auto& rect = tab.AddComponent<Engine::RectTransform>();
                    auto& button = tab.AddComponent<Engine::Button>();
                    auto& page = scene.CreateObject(std::string("Page ") + spec.key);
                    auto& group = page.AddComponent<Engine::CanvasGroup>();
                    // Pages start invisible, so an alpha of 1 later on can only come from a
                    // selection.
                    group.SetAlpha(0.0f);
                    NavigationMenuPageButton::Fields fields;
                    fields.key = spec.key;
                    fields.isLocked = spec.locked;
                    fields.canClicked = spec.canClicked;
                    fields.rectTransform = rect;
                    fields.selectPosition = {0.0f, 20.0f};
                    fields.selectScale = 1.2f;
                    fields.canvasGroupHandler =
                        page.AddComponent<Handlers::CanvasGroupHandler>(0.25f);
                    fields.iconImage = tab.CreateChild("Icon").AddComponent<Engine::Image>();
                    fields.lockImage = tab.CreateChild("Lock").AddComponent<Engine::Image>();
                    _locks.push_back(fields.lockImage.Get());
                    auto& component = tab.AddComponent<NavigationMenuPageButton>(fields);
                    component.SetButton(button);
                    _tabs.push_back(&component);
                    _pages.push_back(&group);
                    refs.emplace_back(component);
                }
                // Added after the loop because it takes the references to all tabs at once, in row
                // order.
                _row = &row.AddComponent<Managers::NavigationMenuPageButtonManager>(refs);
            },
            "Menu");
    }

    // Returns -1 when no tab is selected. With tabs 0 and 2 both selected, found is 0 when the
    // loop reaches 2, so the expectation fails there and 2 is returned.
    [[nodiscard]] int SelectedIndex() const {
        int found = -1;
        for (std::size_t i = 0; i < _tabs.size(); ++i) {
            if (_tabs[i]->IsSelected().Value()) {
                EXPECT_EQ(found, -1) << "two tabs selected";
                found = static_cast<int>(i);
            }
        }
        return found;
    }

    std::vector<TabSpec> _specs;
    std::vector<NavigationMenuPageButton*> _tabs;
    std::vector<Engine::CanvasGroup*> _pages;
    std::vector<Engine::Image*> _locks;
    Managers::NavigationMenuPageButtonManager* _row = nullptr;
};

// The tests address these tabs by position, so the order matters. Tabs 0 and 1 are open, tab 2 is
// locked but can be unlocked by a click, and tab 3 is locked and takes no clicks.
const std::vector<TabSpec> Row = {{"tab_heroes", false, true},
                                  {"tab_battle", false, true},
                                  {"tab_shop", true, true},
                                  {"tab_soon", true, false}};

// The early click on tab 0 accounts for the single sound; the later automatic move to tab 1 must
// not add another. The scale and page alphas are read 1.1 seconds after the build, when the
// transitions have ended.
TEST_F(TabRowTest, TheBattleTabIsSelectedHalfASecondAfterTheMenuOpens) {
    BuildRow(Row);
    EXPECT_EQ(SelectedIndex(), -1);
    _tabs[0]->GetButton()->Click();  // overridden by the start-up selection
    Seconds(0.5);
    EXPECT_EQ(SelectedIndex(), 1);
    EXPECT_EQ(sound.Count(SoundName::ButtonClick), 1);  // the start-up selection is silent
    Seconds(0.6);
    EXPECT_FLOAT_EQ(_pages[1]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(_pages[0]->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(_tabs[1]->GetTransform().LocalScale().x, 1.2f);
    EXPECT_TRUE(_locks[2]->Owner().ActiveSelf());
    EXPECT_FALSE(_locks[0]->Owner().ActiveSelf());
    EXPECT_EQ(Stored("tab_shop"), "<absent>");  // nothing is saved
}

// Each case starts from a new row in which tab 1 has already been selected by the start-up, then
// makes one click. That is why clicking tab 1 changes nothing and clicking tab 3 leaves tab 1
// selected.
TEST_F(TabRowTest, ClicksSelectUnlockOrAreIgnored) {
    struct Case {
        int clicked;
        int selected;
        int sounds;
        const char* saved;  // the clicked tab's record afterwards
    };
    const Case cases[] = {
        {0, 0, 1, "<absent>"},
        {1, 1, 0, "<absent>"},                               // already selected
        {2, 2, 1, R"({"IsLock":false,"CanClicked":true})"},  // unlocked and selected
        {3, 1, 0, "<absent>"},                               // locked for good: silent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        // The case that clicks tab 2 leaves a record behind, and a later build would load that tab
        // unlocked. It is the only key these cases expect to be written.
        Store().DeleteKey("tab_shop");
        // Cleared before the build, so the count also covers the start-up selection, which has to
        // be silent.
        sound.played.clear();
        BuildRow(Row);
        Seconds(0.6);
        _tabs[c.clicked]->GetButton()->Click();
        Seconds(0.6);
        EXPECT_EQ(SelectedIndex(), c.selected);
        EXPECT_EQ(sound.Count(SoundName::ButtonClick), c.sounds);
        EXPECT_EQ(Stored(Row[c.clicked].key), c.saved);
        // The lock stays visible only for a tab that began locked and was not saved as unlocked.
        // Tab 2 is locked but its record starts with '{', giving false; tab 3 is locked and reads
        // "<absent>", giving true; tab 0 was never locked, giving false.
        EXPECT_EQ(_locks[c.clicked]->Owner().ActiveSelf(),
                  Row[c.clicked].locked && c.saved[0] != '{');
        EXPECT_FLOAT_EQ(_pages[c.selected]->Alpha(), 1.0f);
    }
    // After a restart the unlocked tab loads unlocked.
    Store().SetString("tab_shop", R"({"IsLock":false,"CanClicked":true})");
    // The spec still says that tab 2 is locked, so an unlocked result can only come from the
    // record.
    BuildRow(Row);
    Frames(1);
    EXPECT_FALSE(_tabs[2]->IsLocked());
    EXPECT_FALSE(_locks[2]->Owner().ActiveSelf());
}

// Six frames at 60 fps are 0.1 seconds, so each click lands while the previous transition is still
// running. Tab 2 must end fully back at scale 1 and alpha 0, not stuck part of the way.
TEST_F(TabRowTest, QuickClicksEndOnTheLastChoice) {
    BuildRow(Row);
    Seconds(0.6);
    _tabs[0]->GetButton()->Click();
    Frames(6);
    _tabs[2]->GetButton()->Click();
    Frames(6);
    _tabs[0]->GetButton()->Click();
    Seconds(1.0);
    EXPECT_EQ(SelectedIndex(), 0);
    EXPECT_FLOAT_EQ(_tabs[0]->GetTransform().LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(_tabs[2]->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(_pages[0]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(_pages[2]->Alpha(), 0.0f);
}

// The start-up selection normally lands on index 1, which neither of these rows has. An empty row
// must survive the wait with both accessors null, and a single tab must be selected in its place.
TEST_F(TabRowTest, ARowOfFewerThanTwoTabsStillSelectsOne) {
    BuildRow({});
    Seconds(0.6);
    EXPECT_EQ(_row->SoldierNavigationButton(), nullptr);
    EXPECT_EQ(_row->BattleNavigationButton(), nullptr);

    // This runs the first build function again, which now reads the one-element _specs.
    BuildRow({{"only", false, true}});
    Seconds(0.6);
    EXPECT_EQ(SelectedIndex(), 0);
    EXPECT_EQ(_row->SoldierNavigationButton(), _tabs[0]);
    EXPECT_EQ(_row->BattleNavigationButton(), nullptr);
}

// Records button presses and state changes from the end of SetUp onwards, so a test can check how
// often something happened and not just the final value.
class BattleButtonTest : public UiSceneFixture {
protected:
    void SetUp() override {
        Build(
            [this](Engine::Scene& scene) {
                auto& cover = scene.CreateObject("Cover");
                _cover = &cover.AddComponent<Engine::CanvasGroup>();
                cover.AddComponent<Handlers::CanvasGroupHandler>(0.25f);
                // The handler reference is left empty on purpose: the handler sits on the same
                // object, and the alpha checks pass only if the controller finds it there.
                cover.AddComponent<Controllers::LoadingCanvasController>(
                    Engine::Ref<Handlers::CanvasGroupHandler>(), false, true);
                auto& battle = scene.CreateObject("Battle");
                _button = &battle.AddComponent<Engine::Button>();
                battle.AddComponent<Uis::BattleNavigationButton>(GameState::Game)
                    .SetButton(*_button);
            },
            "Menu");
        _presses.Add<&BattleButtonTest::OnPress>(*this);
        EventBus<Helpers::Events::BattleButtonPressEvent>::Register(_presses);
        _bag.Add(game.state.Subscribe([this](GameState state) { _states.push_back(state); }));
    }
    // The subscription writes to _states, which is destroyed before _bag because members go in
    // reverse order. Disposing here ends the subscription while the vector still exists.
    void TearDown() override { _bag.Dispose(); }
    void OnPress() { ++_pressCount; }

    Engine::CanvasGroup* _cover = nullptr;
    Engine::Button* _button = nullptr;
    Helpers::Events::EventBinding<Helpers::Events::BattleButtonPressEvent> _presses;
    Engine::DisposableBag _bag;
    std::vector<GameState> _states;
    int _pressCount = 0;
};

// The first click comes at 1.4 seconds and the second at 1.9. The state is Game by 2.5, which is
// 1.1 seconds after the first click but only 0.6 after the second, so the second click must not
// restart the wait.
TEST_F(BattleButtonTest, TheCoverLiftsAndOneBattleStartsForADoubleClick) {
    EXPECT_FLOAT_EQ(_cover->Alpha(), 1.0f);  // the scene opens covered
    Seconds(0.9);
    EXPECT_FLOAT_EQ(_cover->Alpha(), 1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(_cover->Alpha(), 0.0f);
    EXPECT_FALSE(_cover->BlocksRaycasts());

    _button->Click();
    Seconds(0.5);
    _button->Click();  // within the second
    EXPECT_EQ(_pressCount, 1);
    EXPECT_FLOAT_EQ(_cover->Alpha(), 1.0f);  // the cover fell on the press
    EXPECT_EQ(game.state.Value(), GameState::None);
    Seconds(0.6);
    EXPECT_EQ(game.state.Value(), GameState::Game);
    // Long enough for a second start to show up, had the ignored click queued one.
    Seconds(2.0);
    EXPECT_EQ(_pressCount, 1);
    EXPECT_EQ(_states, (std::vector<GameState>{GameState::None, GameState::Game}));
    EXPECT_EQ(sound.Count(SoundName::ButtonClick), 1);
}

TEST_F(UiSceneFixture, ChapterTextsAndTheNewChapterNotice) {
    Engine::Text* chapter = nullptr;
    Engine::Text* state = nullptr;
    Engine::Text* info = nullptr;
    Engine::Button* close = nullptr;
    Engine::CanvasGroup* notice = nullptr;
    Controllers::InMenuNewChapterUnlockController* controller = nullptr;
    // Chapter and level count from zero while the texts count from one: endless 2 reads "CHAPTER
    // 3", and level 0 of 5 reads "STATE 1/5". The value passed to newChapter is shifted in the
    // same way.
    levels.endless = 2;
    levels.level = 0;
    levels.maxLevel = 5;
    Build(
        [&](Engine::Scene& scene) {
            auto& texts = scene.CreateObject("Chapter");
            chapter = &texts.CreateChild("Chapter").AddComponent<Engine::Text>();
            state = &texts.CreateChild("State").AddComponent<Engine::Text>();
            texts.AddComponent<Uis::ChapterStateTextDisplay>(
                std::vector<Engine::Ref<Engine::Text>>{chapter},
                std::vector<Engine::Ref<Engine::Text>>{state});
            auto& panel = scene.CreateObject("Notice");
            notice = &panel.AddComponent<Engine::CanvasGroup>();
            notice->SetAlpha(0.0f);
            auto& handler = panel.AddComponent<Handlers::CanvasGroupHandler>(0.25f);
            info = &panel.CreateChild("Info").AddComponent<Engine::Text>();
            close = &panel.CreateChild("Close").AddComponent<Engine::Button>();
            // Starts disabled, so the later check proves that the controller enables it, some time
            // between 0.5 and 3.1 seconds after the notice is raised.
            close->SetInteractable(false);
            controller = &panel.AddComponent<Controllers::InMenuNewChapterUnlockController>(
                Engine::Ref<Handlers::CanvasGroupHandler>(handler), close, info);
        },
        "Menu");
    Seconds(0.9);
    EXPECT_EQ(chapter->GetText(), "");
    Seconds(0.2);
    EXPECT_EQ(chapter->GetText(), "CHAPTER 3");
    EXPECT_EQ(state->GetText(), "STATE 1/5");

    levels.newChapter.Invoke(2);
    // No frame has run since the event, so the text must be set while the event is being handled.
    EXPECT_EQ(info->GetText(), "You've unlocked Chapter 3. Get ready for new battles!");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(notice->Alpha(), 1.0f);
    EXPECT_FALSE(close->Interactable());
    Seconds(2.6);
    EXPECT_TRUE(close->Interactable());
    controller->ClosePanel();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(notice->Alpha(), 0.0f);
    EXPECT_FALSE(notice->Interactable());
}

TEST_F(UiSceneFixture, TheMenuEnemyPlaysTheChapterAnimationOnceTheChapterIsKnown) {
    using ScriptableObjects::ChapterDataContainerSO;
    auto second = resources.Load<ChapterDataContainerSO>("ChapterDataContainers/Chapter2");
    // Stops the test here, since the cases below use the pointer without checking it.
    ASSERT_NE(second, nullptr);
    auto broken = ChapterDataContainerSO::LoadResource(
        R"({"_chapterAnimator": "Animators/Nowhere",
            "_levels": ["LevelDataContainers/Chapter1/Level1"]})",
        "Broken.json", resources);
    struct Case {
        ChapterDataContainerSO* chapter;
        const char* clip;  // empty: no animation given
    };
    for (const Case& c : {Case{second.get(), "SkeletonIdle"}, Case{broken.get(), ""}}) {
        SCOPED_TRACE(c.chapter->File());
        // Cleared after both chapters are loaded, so the expected message about the broken
        // animator has to appear during this pass.
        Logs().Clear();
        levels.chapter = nullptr;
        Engine::Animator* animator = nullptr;
        Build([&](Engine::Scene& scene) {
            animator = &scene.CreateObject("Enemy").AddComponent<Engine::Animator>();
            animator->Owner().AddComponent<Controllers::EnemyOnMenuController>();  // finds it
        });
        Frames(10);  // the saved progress is not read yet
        EXPECT_EQ(animator->Controller(), nullptr);
        levels.chapter = c.chapter;
        Frames(3);
        if (*c.clip) {
            // An assertion rather than an expectation, because the next line dereferences the
            // clip.
            ASSERT_NE(animator->CurrentClip(), nullptr);
            EXPECT_EQ(animator->CurrentClip()->Name(), c.clip);
        } else {
            EXPECT_EQ(animator->Controller(), nullptr);
            EXPECT_TRUE(Logs().Contains("Broken.json: _chapterAnimator"));
        }
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
