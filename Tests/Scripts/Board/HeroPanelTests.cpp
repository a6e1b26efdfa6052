/*
 * Checks that the hero shown as chosen in the menu panel is the hero a battle would use. OpenMenu
 * builds a scene with hero cards, Click toggles a card through its button, and BattleHero creates
 * a new card manager that reads the choice through the save service. Shown and BattleHero are
 * compared after each step, so the panel and the battle can't drift apart unnoticed. The stored
 * choice has to outlive a scene load, since one test opens the menu twice.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Uis/HeroCardUiManager.h"
#include "Tests/Scripts/Board/BoardFixture.h"

namespace Quillbarrow::Tests::Board {
namespace {

using Uis::HeroCardUiController;
using Uis::HeroCardUiManager;

class HeroPanelTest : public BoardFixture {
protected:
    // A menu: the card manager with the hero kinds and a panel of `cards` hero cards.
    void OpenMenu(int cards = 3) {
        // The number of hero kinds stays at three whatever cards is, so OpenMenu(4) yields one
        // card with no kind to show.
        BoardOptions options;
        options.giveLevel = false;
        options.deck = {Warrior};
        options.heroCards = Heroes;
        options.hero = Heroes[0];  // the authored default
        options.more = [this, cards](Engine::Scene& scene) {
            Engine::GameObject& panel = scene.CreateObject("HeroPanel");
            std::vector<HeroCardUiController*> heroCards;
            for (int i = 0; i < cards; ++i) {
                Engine::GameObject& card = panel.CreateChild("Hero" + std::to_string(i));
                HeroCardUiController::Authored authored;
                // The id is the card's place in the panel and lines up with Heroes: card 1 stands
                // for Heroes[1].
                authored.id = i;
                authored.key = "hero_card_" + std::to_string(i);
                authored.button = &card.AddComponent<Engine::Button>();
                heroCards.push_back(&card.AddComponent<HeroCardUiController>(authored));
            }
            // Panel is replaced on every OpenMenu call, because the earlier panel belongs to the
            // scene that was loaded before.
            Panel = &panel.AddComponent<HeroCardUiManager>(heroCards);
        };
        Build(std::move(options));
        Frames(2);
    }
    [[nodiscard]] HeroCardUiController& Card(std::size_t i) { return *Panel->HeroCards()[i]; }
    void Click(std::size_t i) { Card(i).Button()->OnClick().Invoke(); }
    [[nodiscard]] std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const auto& card : Panel->HeroCards()) {
            shown.push_back(card->IsSelected().Value());
        }
        return shown;
    }
    // The hero a battle opened now would use.
    [[nodiscard]] const SoldierDataContainerSO* BattleHero() {
        CardManager::Authored authored;
        // The default is authored here as Heroes[0], so a null or different result can only come
        // from the saved choice overriding it.
        authored.heroCards = Heroes;
        authored.selectedHeroCard = Heroes[0];
        Engine::Scene& scene = *Rt().Scenes().ActiveScene();
        auto& battle = scene.CreateObject("Battle").AddComponent<CardManager>(authored);
        // The manager is made outside the scene's build step, so its dependencies are passed by
        // hand. The choice is read straight afterwards, with no frame between.
        battle.Constructor(*Game, *Sound, SaveService());
        return battle.SelectedHeroCard();
    }
    // Resolves from the active scene's container, so the battle made above reads the choice the
    // menu saved. The active scene must hold a SceneContext, as the result of the search is used
    // unchecked.
    Abstracts::Services::ISaveLoadService& SaveService() {
        return Rt()
            .Scenes()
            .ActiveScene()
            ->FindFirst<Engine::SceneContext>()
            ->GetContainer()
            .Resolve<Abstracts::Services::ISaveLoadService>();
    }

    std::shared_ptr<SoldierDataContainerSO> Warrior =
        MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 1.0f, 1.0f);
    // The order matters: the first entry is the authored default, and the tests match cards to
    // kinds by position.
    std::vector<std::shared_ptr<SoldierDataContainerSO>> Heroes = {
        MakeKind(SoldierType::HumanHeroWarrior, "Cards/HeroCard", 1.0f, 1.0f),
        MakeKind(SoldierType::ElfHeroArcher, "Cards/HeroCard", 1.0f, 1.0f),
        MakeKind(SoldierType::WizardHero, "Cards/HeroCard", 1.0f, 1.0f)};
    HeroCardUiManager* Panel = nullptr;
};

TEST_F(HeroPanelTest, ThePanelShowsTheHeroTheBattleUsesAtFirstLaunchAfterChoosingAndUnchoosing) {
    OpenMenu();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << "first launch: the default";
    EXPECT_EQ(BattleHero(), Heroes[0].get());

    Click(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(BattleHero(), Heroes[1].get());

    // A second click on the chosen card clears the choice. The result must be null, not a return
    // to the default Heroes[0].
    Click(1);  // unchosen: no hero at all
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(BattleHero(), nullptr);

    OpenMenu();  // the next visit to the menu
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // The cleared choice is written as an explicit 0 rather than left out. That keeps it apart
    // from a first launch, where nothing is saved and the default hero is shown.
    EXPECT_EQ(Stored(Helpers::ConstHelper::HeroCardKey), R"({"SoldierType":0})");
}

TEST_F(HeroPanelTest, ACardWithoutAHeroKindIsReportedAndHidden) {
    // Cards 0 to 2 have kinds and card 3 does not. Checking card 2 as well shows that the hiding
    // starts exactly after the last kind.
    OpenMenu(4);
    EXPECT_TRUE(
        Logs().Contains(Engine::LogLevel::Warning, "_heroCards holds 3 hero kinds for 4 cards"));
    EXPECT_FALSE(Card(3).Owner().ActiveSelf());
    EXPECT_TRUE(Card(2).Owner().ActiveSelf());
}

}  // namespace
}  // namespace Quillbarrow::Tests::Board
