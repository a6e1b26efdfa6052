/*
 * Builds a card kind's asset from content text, then answers lookups by colour and moves the
 * kind's level. Loading goes field by field through small readers that warn and fall back, so a
 * bad value does not stop the load. The models come last: they are read in authored order, then
 * the gaps are filled from what was read. After that, each colour whose enum value is 1 to
 * MaxLevel has a model, and later calls change only the current level.
 */
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"

#include <algorithm>

#include "Engine/Core/Resources.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::ScriptableObjects {

namespace {

// A missing field reads as 1 and passes the check without a warning here. An out-of-range value
// also becomes 1, not the nearest bound: 6 gives 1, not 5. The warning spells out the 5, so it
// must change along with MaxLevel.
int ReadLevel(const Helpers::ContentReader& content, std::string_view field) {
    const int level = content.Int(field, 1);
    if (level < 1 || level > SoldierDataContainerSO::MaxLevel) {
        content.Warn(field, "must be 1 to 5; using 1.");
        return 1;
    }
    return level;
}

// Zero is accepted. The fallback is returned unchecked, so callers must pass one that is not
// negative: a CriticalDamage of -2 with fallback 1 gives 1.
float ReadNonNegative(const Helpers::ContentReader& content, std::string_view field,
                      float fallback) {
    const float value = content.Float(field, fallback);
    if (value < 0.0f) {
        content.Warn(field, "must not be negative; using the default.");
        return fallback;
    }
    return value;
}

Models::SoldierStats ReadStats(const Helpers::ContentReader& stats) {
    Models::SoldierStats result;
    result.Damage = ReadNonNegative(stats, "Damage", 0.0f);
    result.CriticalDamage = ReadNonNegative(stats, "CriticalDamage", 1.0f);
    result.CriticalHitChanse = ReadNonNegative(stats, "CriticalHitChanse", 0.0f);
    // The upper bound is applied after the lower one, which leaves the chance between 0 and 100:
    // 150 becomes 100, -5 has already become 0.
    if (result.CriticalHitChanse > 100.0f) {
        stats.Warn("CriticalHitChanse", "is a percent; using 100.");
        result.CriticalHitChanse = 100.0f;
    }
    result.DamageBoots = ReadNonNegative(stats, "DamageBoots", 0.0f);
    return result;
}

std::shared_ptr<const ProjectileDataContainerSO> ReadProjectile(
    const Helpers::ContentReader& content, Engine::Resources& resources) {
    if (!content.Has("_projectileData")) {
        return nullptr;  // a kind that fires nothing
    }
    const std::string path = content.String("_projectileData", "");
    // A field that is present but empty also means no projectile, so no load is tried with an
    // empty path.
    if (path.empty()) {
        return nullptr;
    }
    return resources.Load<ProjectileDataContainerSO>(path);
}

}  // namespace

std::shared_ptr<SoldierDataContainerSO> SoldierDataContainerSO::LoadResource(
    const std::string& text, const std::string& file, Engine::Resources& resources) {
    using AnimatorOverride = std::shared_ptr<const Engine::AnimatorOverrideController>;
    const auto content = Helpers::ContentReader::Parse(text, file);
    const Engine::ContentRegistry& names = resources.Names();
    auto asset = std::make_shared<SoldierDataContainerSO>();
    asset->_defaultLevel = ReadLevel(content, "_defaultLevel");
    // The default level must be read first, because it stands in for an absent current level: a
    // default of 3 alone starts the kind at 3. A current level that is present but out of range
    // becomes 1, not the default.
    asset->_currentLevel =
        content.Has("_currentLevel") ? ReadLevel(content, "_currentLevel") : asset->_defaultLevel;
    asset->_template = names.Resolve<Controllers::CardTemplate>(content, "_template");
    asset->_soldierType = content.Enum("_soldierType", Enums::SoldierType::None);
    asset->_info = content.String("_info", "");
    asset->_animatorOverride = names.Resolve<AnimatorOverride>(content, "_animatorOverride");
    asset->_projectileData = ReadProjectile(content, resources);
    asset->_sprite = names.Resolve<Engine::Sprite>(content, "_sprite");
    if (content.Has("_sprites")) {
        asset->_sprites = names.ResolveAll<Engine::Sprite>(content, "_sprites");
    }
    asset->_mana = content.Int("_mana", 2);
    if (asset->_mana < 0) {
        content.Warn("_mana", "must not be negative; using 2.");
        asset->_mana = 2;
    }
    asset->_percent = ReadNonNegative(content, "_percent", 0.0f);
    asset->ReadModels(content);
    return asset;
}

// Appends the entries in authored order and keeps repeated colours; the lookup then finds the
// first of them. A negative price or gem count becomes 0 without a warning, unlike the stats.
void SoldierDataContainerSO::ReadModels(const Helpers::ContentReader& content) {
    for (const Helpers::ContentReader& item : content.Array("_models")) {
        Models::SoldierModel model;
        model.ColorName = item.Enum("ColorName", Enums::ColorName::None);
        model.Stats = ReadStats(item.Object("Stats"));
        model.Price = std::max(0, item.Int("Price", 0));
        model.Gem = std::max(0, item.Int("Gem", 0));
        _models.push_back(model);
    }
    // Runs after the loop, since a colour counts as missing only once all authored entries are in
    // the list.
    FillMissingColours(content);
}

// Turns each level into a colour by a cast, so the enum's values 1 to MaxLevel must stay in level
// order. Going upward lets a filled colour serve the next gap: with models for 1 and 3 only, 2
// copies 1, 4 copies 3, and 5 copies the new 4. With no model for 1 there is nothing lower to
// copy, and it gets a default-built one.
void SoldierDataContainerSO::FillMissingColours(const Helpers::ContentReader& content) {
    for (int level = 1; level <= MaxLevel; ++level) {
        const auto colour = static_cast<Enums::ColorName>(level);
        if (GetSoldierModelByColorName(colour)) {
            continue;
        }
        Models::SoldierModel model;
        for (int lower = level - 1; lower >= 1 && model.ColorName == Enums::ColorName::None;
             --lower) {
            if (const auto* found =
                    GetSoldierModelByColorName(static_cast<Enums::ColorName>(lower))) {
                // Copies the values out, because the push_back below may move the list's storage
                // and a pointer into it would dangle.
                model = *found;
            }
        }
        // The copy still carries the lower colour; without this the lookup would go on missing the
        // level's own colour.
        model.ColorName = colour;
        // Unreadable content has its gaps filled too, but without a warning for each colour.
        if (content.IsReadable()) {
            content.Warn("_models", "has no model for " + std::string(Enums::ToString(colour)) +
                                        "; using the closest lower one.");
        }
        _models.push_back(model);
    }
}

// The result points into the asset's own list, so it must not be kept longer than the asset.
const Models::SoldierModel* SoldierDataContainerSO::GetSoldierModelByColorName(
    Enums::ColorName colorName) const {
    auto it = std::find_if(_models.begin(), _models.end(),
                           [&](const Models::SoldierModel& m) { return m.ColorName == colorName; });
    return it == _models.end() ? nullptr : &*it;
}

// The level stops at the top: 4 becomes 5, and 5 stays 5.
void SoldierDataContainerSO::IncreaseLevel() {
    _currentLevel = std::min(_currentLevel + 1, MaxLevel);
}

// Goes back to the default level, not to an authored current level that differed from it.
void SoldierDataContainerSO::ResetLevel() {
    _currentLevel = _defaultLevel;
}

}  // namespace Quillbarrow::ScriptableObjects
