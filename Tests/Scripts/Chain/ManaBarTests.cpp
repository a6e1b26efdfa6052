/*
 * Checks how the mana bar shows the pool and how the mana tables are read from JSON. The bar test
 * runs on the chain board, so mana is spent by a press and comes back through the controller's own
 * frames. The table tests need no scene: they call ReadFields directly and compare the values and
 * the captured log.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Concretes/Controllers/ManaBarController.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"
#include "Tests/Scripts/Chain/ChainFixture.h"

namespace Quillbarrow::Tests::Chain {
namespace {

class ManaBarTest : public ChainFixture {
protected:
    void BuildBar(float mana, float max) {
        Build(Mana(mana, max));
        auto& bar = Rt().Scenes().ActiveScene()->CreateObject("ManaBar");
        _fill = &bar.AddComponent<Engine::Image>();
        _text = &bar.CreateChild("Text").AddComponent<Engine::Text>();
        auto& controller = bar.AddComponent<Controllers::ManaBarController>(
            *_fill, std::vector<Engine::Text*>{_text});
        // The player is handed over by a direct call and before the first frame, so the bar has
        // its source by the time it updates.
        controller.Constructor(*_player);
        Frames(1);
    }

    Engine::Image* _fill = nullptr;
    Engine::Text* _text = nullptr;
};

TEST_F(ManaBarTest, FollowsTheManaWithAShortFillAndRoundsTheTextUp) {
    BuildBar(5.0f, 10.0f);
    Frames(12);  // the 0.1 s fill tween, behind the regeneration by a frame or two
    // At 2 mana a second one frame adds 2/60, or about 0.0033 of the fill, so a lag of two frames
    // stays within 0.01.
    EXPECT_NEAR(_fill->FillAmount(), ManaLeft() / 10.0f, 0.01f);
    EXPECT_EQ(_text->GetText(), "6/10");  // regenerated a little: 5.x rounds up
    Press(0, 0);                          // pays 1, and nothing regenerates under the finger
    // About 5.4 less 1 is 4.4, which rounds up to 5.
    EXPECT_EQ(_text->GetText(), "5/10");
    Frames(12);
    // The finger is still down, so the mana stands still and the tween can reach it; hence the
    // tighter tolerance.
    EXPECT_NEAR(_fill->FillAmount(), ManaLeft() / 10.0f, 1e-4f);
    _player->SetManaToFull();
    Frames(12);
    EXPECT_FLOAT_EQ(_fill->FillAmount(), 1.0f);
    EXPECT_EQ(_text->GetText(), "10/10");
}

TEST(PlayerControllerFieldsTest, BadTablesAreReportedWithFileAndFieldAndStillPlay) {
    Engine::LogCapture log;
    const auto fields = Controllers::PlayerController::ReadFields(
        R"({"_maxManas": [10, -4, "x", 20], "_manaSpeeds": [], "_currentMana": 99})",
        "Players/Bad.json");
    // Bad entries are dropped and the rest close up, but the log below names an entry by its place
    // in the source: the text is _maxManas[2].
    EXPECT_EQ(fields.MaxManas, (std::vector<float>{10.0f, 20.0f}));
    // An empty table falls back to a single level of 1.
    EXPECT_EQ(fields.ManaSpeeds, (std::vector<float>{1.0f}));
    // 99 is above the first capacity and is lowered to it.
    EXPECT_FLOAT_EQ(fields.CurrentMana, 10.0f);
    EXPECT_TRUE(log.Contains("Players/Bad.json: _maxManas: holds -4"));
    EXPECT_TRUE(log.Contains("Players/Bad.json: _maxManas[2]: expected a number; skipped."));
    EXPECT_TRUE(log.Contains("Players/Bad.json: _manaSpeeds: needs at least one level"));
    EXPECT_TRUE(log.Contains("Players/Bad.json: _currentMana: must be 0 to the first capacity"));
}

TEST(PlayerControllerFieldsTest, TheAuthoredTablesLoadClean) {
    Engine::LogCapture log;
    Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    const char* file = "PlayerControllers/PlayerController.json";
    const auto fields =
        Controllers::PlayerController::ReadFields(resources.ReadText(file).value_or(""), file);
    EXPECT_GE(fields.MaxManas.size(), 2u);
    // Equal neighbours pass; what fails is a level lower than the one before it.
    EXPECT_TRUE(std::is_sorted(fields.MaxManas.begin(), fields.MaxManas.end()));
    EXPECT_TRUE(std::is_sorted(fields.ManaSpeeds.begin(), fields.ManaSpeeds.end()));
    // The shop has a price for every level it can sell (level 0 is never bought).
    const char* shopFile = "ShopManagers/ShopManager.json";
    const auto shop =
        Helpers::ContentReader::Parse(resources.ReadText(shopFile).value_or(""), shopFile);
    EXPECT_GE(shop.Ints("_moreManaPrices").size(), fields.MaxManas.size());
    EXPECT_GE(shop.Ints("_manaSpeedPrices").size(), fields.ManaSpeeds.size());
    EXPECT_EQ(shop.Ints("_extraNodePrices").size(), 2u);  // the rings at inset 0 and 1
    // The capture spans both reads, so a warning logged for either file fails here.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Quillbarrow::Tests::Chain
