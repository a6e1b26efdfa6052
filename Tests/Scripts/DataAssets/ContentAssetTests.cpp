/*
 * Checks how soldier, projectile and player assets are read from JSON, both from shipped files and
 * from text written inside the tests. Load finds an asset by its path, while LoadResource takes
 * the text itself and a file name that reappears in the reports. The tests read the asset's
 * getters and the captured log side by side: a bad field should give a fallback value and a
 * warning, an unusable file a default asset and an error. Names of sprites, templates and
 * overrides are looked up in the runtime's registry, so a test that needs them registers them
 * before it loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Concretes/Controllers/PlaceholderCardController.h"
#include "Scripts/Concretes/ScriptableObjects/PlayerDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/ProjectileDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::ColorName;
using Enums::ProjectileName;
using Enums::SoldierType;
using ScriptableObjects::ProjectileDataContainerSO;
using ScriptableObjects::SoldierDataContainerSO;

class ContentAssetTest : public RuntimeFixture {
protected:
    // The path is built from the printed enum name, so Wizard loads
    // "SoldierDataContainers/Wizard". Renaming an enumerator's text without renaming its asset
    // breaks the lookup.
    std::shared_ptr<SoldierDataContainerSO> Soldier(SoldierType type) {
        return Rt().GetResources().Load<SoldierDataContainerSO>("SoldierDataContainers/" +
                                                                std::string(Enums::ToString(type)));
    }
};

TEST_F(ContentAssetTest, ShippedAssetsLoadCleanlyAndCoverEveryLevel) {
    // Pairs a soldier type with the projectile its asset must refer to; None stands for an asset
    // that refers to no projectile at all.
    struct Kind {
        SoldierType type;
        ProjectileName fires;
    };
    // Hero rows expect the same projectile kind as their base soldier, and the last four rows fire
    // nothing. A new soldier type is not covered until it gets a row here.
    const Kind kinds[] = {
        {SoldierType::HumanWarrior, ProjectileName::ContinueHitForwardProjectile},
        {SoldierType::ElfArcher, ProjectileName::DirectAndHitOneProjectile},
        {SoldierType::Wizard, ProjectileName::OnlyOneTargetAndExplosiveProjectile},
        {SoldierType::HumanHeroWarrior, ProjectileName::ContinueHitForwardProjectile},
        {SoldierType::ElfHeroArcher, ProjectileName::DirectAndHitOneProjectile},
        {SoldierType::WizardHero, ProjectileName::OnlyOneTargetAndExplosiveProjectile},
        {SoldierType::Coin, ProjectileName::None},
        {SoldierType::Health, ProjectileName::None},
        {SoldierType::Bonus, ProjectileName::None},
        {SoldierType::Bomb, ProjectileName::None},
    };
    for (const Kind& kind : kinds) {
        // Adds the type's name to a failure inside the loop, since the checks themselves do not
        // say which row they belong to.
        SCOPED_TRACE(std::string(Enums::ToString(kind.type)));
        const auto asset = Soldier(kind.type);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->SoldierType(), kind.type);
        EXPECT_EQ(asset->Level(), 1);
        EXPECT_GT(asset->Percent(), 0.0f);
        // Levels and colours share one numbering: the level is cast straight to a ColorName, so
        // the colours of the levels must keep the values 1 to MaxLevel.
        for (int level = 1; level <= SoldierDataContainerSO::MaxLevel; ++level) {
            EXPECT_NE(asset->GetSoldierModelByColorName(static_cast<ColorName>(level)), nullptr);
        }
        // A null pointer means the soldier fires nothing; it is mapped to None so that one
        // comparison serves both sorts of row.
        const ProjectileDataContainerSO* projectile = asset->ProjectileData();
        EXPECT_EQ(projectile ? projectile->ProjectileName() : ProjectileName::None, kind.fires);
    }
    // This compares addresses, so two equal copies of the projectile would fail. The loop above
    // has already shown that neither pointer is null.
    EXPECT_EQ(Soldier(SoldierType::Wizard)->ProjectileData(),
              Soldier(SoldierType::WizardHero)->ProjectileData());  // one shared asset a kind
    const auto wallet = Rt().GetResources().Load<ScriptableObjects::PlayerDataContainerSO>(
        "PlayerDataContainers/PlayerDataContainer");
    ASSERT_NE(wallet, nullptr);
    EXPECT_GT(wallet->MaxHealth(), 0.0f);
    // No renderer serves sprites here and no animator overrides are added, so the names the
    // assets carry resolve to placeholders without a report.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning) + Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
    // The getter still gives an object when no override is registered, so code that uses it gets
    // the placeholder and not null.
    EXPECT_NE(Soldier(SoldierType::Wizard)->AnimatorOverride(), nullptr);
}

TEST_F(ContentAssetTest, NamesResolveThroughTheRegistryAndUnknownOnesToPlaceholders) {
    Engine::ContentRegistry& names = Rt().GetResources().Names();
    const Engine::Sprite face(7, {8, 8}, 8.0f, {0.5f, 0.5f});
    names.Add<Engine::Sprite>("Cards/Face", face);
    const auto card = Controllers::CardTemplate::Of<Controllers::PlaceholderCardController>(
        "Cards/SoldierCard", nullptr);
    names.Add("Cards/SoldierCard", card);
    // No field below asks for this override. It is registered so that the registry holds some
    // override, which makes the unknown "Cards/Nobody" a reported name; the test above adds none
    // and expects silence.
    names.Add<std::shared_ptr<const Engine::AnimatorOverrideController>>(
        "Cards/Other", std::make_shared<const Engine::AnimatorOverrideController>(
                           "Other", std::make_shared<const Engine::AnimatorController>("Base")));
    // Known and unknown names are mixed on purpose: "Cards/Face" and "Cards/SoldierCard" are
    // registered above, "Cards/Gone" and "Cards/Nobody" are not. The single Blue model leaves
    // other colours without a model, which brings warnings of its own.
    const auto asset = SoldierDataContainerSO::LoadResource(R"({
        "_defaultLevel": 1, "_soldierType": "Wizard", "_mana": 3, "_percent": 1,
        "_template": "Cards/SoldierCard", "_info": "", "_animatorOverride": "Cards/Nobody",
        "_sprite": "Cards/Face", "_sprites": ["Cards/Face", "Cards/Gone"], "_models": [
            {"ColorName": "Blue", "Stats": {"Damage": 1, "CriticalDamage": 1,
             "CriticalHitChanse": 0, "DamageBoots": 0}, "Price": 1, "Gem": 0}]})",
                                                            "Named.json", Rt().GetResources());
    EXPECT_EQ(asset->Template().Object().Name(), "Cards/SoldierCard");
    EXPECT_EQ(asset->Sprite(), face);
    // An unknown name keeps its place in the list: two names give two sprites, with the
    // placeholder at index 1, so indices still match the JSON.
    ASSERT_EQ(asset->Sprites().size(), 2u);
    EXPECT_EQ(asset->Sprites()[0], face);
    EXPECT_EQ(asset->Sprites()[1], names.Placeholder<Engine::Sprite>());
    ASSERT_NE(asset->AnimatorOverride(), nullptr);
    // The placeholder override comes with a machine that can be asked for its states and has none.
    EXPECT_EQ(asset->AnimatorOverride()->Machine().States().size(), 0u);
    const char* expected[] = {
        "Named.json: _animatorOverride: no animator override named \"Cards/Nobody\"; using the "
        "placeholder.",
        "Named.json: _sprites[1]: no sprite named \"Cards/Gone\"; using the placeholder.",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, line)) << line;
    }
    // Counts just the lines about unresolved names, because warnings about absent models are in
    // the same log. Exactly two shows that the registered names caused no report.
    int unresolved = 0;
    for (const std::string& line : Logs().Messages()) {
        unresolved += line.find(" named ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(unresolved, 2) << ::testing::PrintToString(Logs().Messages());
}

TEST_F(ContentAssetTest, AProjectilesTrailMaterialResolvesToTheShippedMaterialFile) {
    // Called before the load, so that the resources already know materials by name when the
    // projectile's fields are read.
    Engine::Material::ServeNames(Rt().GetResources());
    const std::string file = "ProjectileDataContainers/ContinueHitForwardProjectile.json";
    // A file that cannot be read becomes empty text, so the problem shows up in the checks below
    // and not as an exception from the optional.
    const auto projectile = ProjectileDataContainerSO::LoadResource(
        Rt().GetResources().ReadText(file).value_or(""), file, Rt().GetResources());
    EXPECT_EQ(projectile->LineRendererMaterial().Name(), "Projectiles/Trail");
    // The name alone would not show that the material's contents were read, so a parameter stored
    // in it is checked as well.
    EXPECT_FLOAT_EQ(projectile->LineRendererMaterial().Parameters().GetFloat("_GradBlend"), 0.5f);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(ContentAssetTest, BadFieldsAreReportedWithFileAndPathAndFallBack) {
    // Each fault is of a different sort: out of range, unknown enum name, wrong type, negative,
    // above a percent, and colours left out. They sit in one asset to show that a bad field does
    // not stop the reading of the others.
    const auto asset =
        SoldierDataContainerSO::LoadResource(R"({
        "_defaultLevel": 9, "_soldierType": "Knight", "_mana": "two", "_percent": -1,
        "_template": "Cards/SoldierCard", "_info": "", "_animatorOverride": "", "_sprite": "",
        "_models": [
            {"ColorName": "Blue", "Stats": {"Damage": 4, "CriticalDamage": 2,
             "CriticalHitChanse": 150, "DamageBoots": 0}, "Price": 0, "Gem": 0},
            {"ColorName": "Green", "Stats": {"Damage": "lots", "CriticalDamage": 2,
             "CriticalHitChanse": 5, "DamageBoots": 0}, "Price": 9, "Gem": 0}
        ]})",
                                             "SoldierDataContainers/Bad.json", Rt().GetResources());
    // A report names the file, then the path of the field with its array index, as in
    // _models[0].Stats.CriticalHitChanse, then the problem. Some entries stop short of the full
    // message, which works because Contains accepts a part of a line.
    const char* expected[] = {
        "Bad.json: _defaultLevel: must be 1 to 5",
        "Bad.json: _soldierType: expected one of None, HumanWarrior",
        "Bad.json: _mana: expected an integer; using 2.",
        "Bad.json: _percent: must not be negative",
        "Bad.json: _models[0].Stats.CriticalHitChanse: is a percent; using 100.",
        "Bad.json: _models[1].Stats.Damage: expected a number; using 0.",
        "Bad.json: _models: has no model for Yellow",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, line)) << line;
    }
    // Level 9 falls back to 1 and is not pulled to the nearest limit, 5. The hit chance below is
    // handled differently: 150 is cut to 100.
    EXPECT_EQ(asset->Level(), 1);
    EXPECT_EQ(asset->SoldierType(), SoldierType::None);
    EXPECT_EQ(asset->Mana(), 2);
    EXPECT_EQ(asset->Percent(), 0.0f);
    EXPECT_EQ(asset->GetSoldierModelByColorName(ColorName::Blue)->Stats.CriticalHitChanse, 100.0f);
    // A missing colour takes the closest lower model's values under its own colour.
    const auto* yellow = asset->GetSoldierModelByColorName(ColorName::Yellow);
    ASSERT_NE(yellow, nullptr);
    EXPECT_EQ(yellow->ColorName, ColorName::Yellow);
    // Blue has damage 4 and Green's unreadable damage became 0, so 4 shows that Yellow was filled
    // from Blue and ranks between the two.
    EXPECT_EQ(yellow->Stats.Damage, 4.0f);
    // Red has no entry either. The closest lower authored model is Green, whose price is 9, while
    // Blue's is 0.
    EXPECT_EQ(asset->GetSoldierModelByColorName(ColorName::Red)->Price, 9);
}

TEST_F(ContentAssetTest, MissingOrBrokenFilesGiveDefaultAssetsAndAnError) {
    // A path with no file still returns a usable asset, so callers get defaults such as a positive
    // speed where they might expect null.
    const auto missing =
        Rt().GetResources().Load<ProjectileDataContainerSO>("ProjectileDataContainers/Nowhere");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->ProjectileName(), ProjectileName::None);
    EXPECT_GT(missing->MoveSpeed(), 0.0f);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "Nowhere.json: missing or empty"));
    // The projectile name is a number where a name is expected, "#12" has too few digits for a
    // colour, the speed is negative, and _isOneShot is left out altogether.
    const auto projectile = ProjectileDataContainerSO::LoadResource(
        R"({"_projectileName": 2, "_color": "#12", "_lineRendererColor": "#10203040",
            "_moveSpeed": -4})",
        "Shot.json", Rt().GetResources());
    const char* expected[] = {
        "Shot.json: _projectileName: expected one of None, DirectAndHitOneProjectile",
        "Shot.json: _color: expected a colour",
        "Shot.json: _moveSpeed: must be above 0",
        "Shot.json: _isOneShot: is missing",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, line)) << line;
    }
    // Eight hex digits are read as four bytes in the order of FromBytes' arguments: "#10203040"
    // gives 0x10, 0x20, 0x30, 0x40.
    EXPECT_EQ(projectile->LineRendererColor(), Engine::Color::FromBytes(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(projectile->Color(), Engine::Color::White());
    // The rejected -4 is replaced by the default speed of 5, not by the nearest allowed value.
    EXPECT_EQ(projectile->MoveSpeed(), 5.0f);
    // The text breaks off after the colon, so it cannot be parsed. That is an error for the whole
    // file, unlike the warnings given for single fields.
    const auto broken =
        ScriptableObjects::PlayerDataContainerSO::LoadResource("{\"_maxHealth\":", "Wallet.json");
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "Wallet.json: not a JSON object"));
    EXPECT_GT(broken->MaxHealth(), 0.0f);
}

TEST_F(ContentAssetTest, LevelStaysWithinOneToFiveAndModelsAreFoundInOrder) {
    // Yellow appears twice, with prices 2 and 3, and White has no entry. Both are deliberate and
    // are checked below.
    const auto asset = SoldierDataContainerSO::LoadResource(R"({
        "_defaultLevel": 2, "_soldierType": "Wizard", "_mana": 3, "_percent": 1,
        "_template": "", "_info": "", "_animatorOverride": "", "_sprite": "",
        "_models": [
            {"ColorName": "Blue", "Stats": {"Damage": 1, "CriticalDamage": 1, "CriticalHitChanse": 0, "DamageBoots": 0}, "Price": 1, "Gem": 0},
            {"ColorName": "Yellow", "Stats": {"Damage": 2, "CriticalDamage": 1, "CriticalHitChanse": 0, "DamageBoots": 0}, "Price": 2, "Gem": 0},
            {"ColorName": "Yellow", "Stats": {"Damage": 3, "CriticalDamage": 1, "CriticalHitChanse": 0, "DamageBoots": 0}, "Price": 3, "Gem": 0},
            {"ColorName": "Green", "Stats": {"Damage": 4, "CriticalDamage": 1, "CriticalHitChanse": 0, "DamageBoots": 0}, "Price": 4, "Gem": 0},
            {"ColorName": "Purple", "Stats": {"Damage": 5, "CriticalDamage": 1, "CriticalHitChanse": 0, "DamageBoots": 0}, "Price": 5, "Gem": 0},
            {"ColorName": "Red", "Stats": {"Damage": 6, "CriticalDamage": 1, "CriticalHitChanse": 0, "DamageBoots": 0}, "Price": 6, "Gem": 0}
        ]})",
                                                            "Wizard.json", Rt().GetResources());
    EXPECT_EQ(asset->Level(), 2);  // no authored current level: starts at the default
    // With duplicate colours the first entry wins: price 2, not 3.
    EXPECT_EQ(asset->GetSoldierModelByColorName(ColorName::Yellow)->Price, 2);
    // White is not filled in from another model as Yellow was in the test above, so callers must
    // be ready for null.
    EXPECT_EQ(asset->GetSoldierModelByColorName(ColorName::White), nullptr);
    // Four increases from level 2 give 3, 4, 5 and 5 again: the last one has no effect because 5
    // is the top level.
    const int expected[] = {3, 4, 5, 5};
    for (int level : expected) {
        asset->IncreaseLevel();
        EXPECT_EQ(asset->Level(), level);
    }
    // Reset goes back to the authored default of 2, not to level 1.
    asset->ResetLevel();
    EXPECT_EQ(asset->Level(), 2);
    // Neither the second Yellow nor the absent White counts as a fault worth a warning.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0)
        << ::testing::PrintToString(Logs().Messages());
}

}  // namespace
}  // namespace Quillbarrow::Tests
