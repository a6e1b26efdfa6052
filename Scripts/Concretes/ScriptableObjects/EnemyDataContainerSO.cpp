/*
 * Turns an enemy kind's content text into one row of stats, coins, tint and animator override per
 * listed entry, and finds rows by colour. Loading replaces numbers that break a limit and warns,
 * so the lookups don't check them again. GetEnemyStatsByColorName goes through
 * GetEnemyModelOrFirst, which tries the exact colour and then settles for the first row. Colours
 * already warned about are kept in a mutable list, so even these const lookups can change the
 * asset.
 */
#include "Scripts/Concretes/ScriptableObjects/EnemyDataContainerSO.h"

#include <algorithm>

#include "Engine/Animation/AnimatorOverrideController.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::ScriptableObjects {

namespace {

// The fallback is returned as it is, so the caller must pass one that meets the limit.
float ReadAtLeast(const Helpers::ContentReader& stats, std::string_view field, float minimum,
                  bool strictly, float fallback) {
    const float value = stats.Float(field, fallback);
    // The comparisons are negated so that NaN, which fails each comparison, also takes the
    // fallback. With a minimum of 0, a value of 0 passes when strictly is false and is replaced
    // when it is true.
    if (strictly ? !(value > minimum) : !(value >= minimum)) {
        stats.Warn(field, std::string(strictly ? "must be above " : "must not be below ") +
                              std::to_string(minimum) + "; using " + std::to_string(fallback) +
                              ".");
        return fallback;
    }
    return value;
}

Models::EnemyStats ReadStats(const Helpers::ContentReader& stats) {
    const Models::EnemyStats defaults;
    Models::EnemyStats result;
    result.MinDamage = ReadAtLeast(stats, "MinDamage", 0.0f, false, defaults.MinDamage);
    result.MaxDamage = ReadAtLeast(stats, "MaxDamage", 0.0f, false, defaults.MaxDamage);
    // Needs both values already read and corrected. It keeps the damage range from being inverted:
    // 8 and 5 become 8 and 8.
    if (result.MaxDamage < result.MinDamage) {
        stats.Warn("MaxDamage", "is below MinDamage; using MinDamage.");
        result.MaxDamage = result.MinDamage;
    }
    result.AttackDuration =
        ReadAtLeast(stats, "AttackDuration", 0.0f, true, defaults.AttackDuration);
    result.MoveSpeed = ReadAtLeast(stats, "MoveSpeed", 0.0f, false, defaults.MoveSpeed);
    result.AttackDistance =
        ReadAtLeast(stats, "AttackDistance", 0.0f, true, defaults.AttackDistance);
    result.AnimationAttackDuration = ReadAtLeast(stats, "AnimationAttackDuration", 0.0f, false,
                                                 defaults.AnimationAttackDuration);
    // A hit still winding up when the next attack fires is replaced by it: that attack is lost.
    if (result.AnimationAttackDuration > result.AttackDuration) {
        stats.Warn("AnimationAttackDuration",
                   "is longer than AttackDuration, which would lose hits; using AttackDuration.");
        // Equal durations are allowed, so an attack duration of 1.0 with an animation of 1.5 gives
        // 1.0 for both. AttackDuration must have been read before this point.
        result.AnimationAttackDuration = result.AttackDuration;
    }
    result.MaxHealth = ReadAtLeast(stats, "MaxHealth", 0.0f, true, defaults.MaxHealth);
    return result;
}

}  // namespace

std::shared_ptr<EnemyDataContainerSO> EnemyDataContainerSO::LoadResource(
    const std::string& text, const std::string& file, Engine::Resources& resources) {
    const auto content = Helpers::ContentReader::Parse(text, file);
    auto asset = std::make_shared<EnemyDataContainerSO>();
    asset->_file = file;
    asset->_enemyType = content.Enum("_enemyType", Enums::EnemyType::None);
    for (const Helpers::ContentReader& item : content.Array("_models")) {
        Models::EnemyModel model;
        model.ColorName = item.Enum("ColorName", Enums::ColorName::None);
        model.Stats = ReadStats(item.Object("Stats"));
        model.InGameCoin = item.Int("InGameCoin", 0);
        if (model.InGameCoin < 0) {
            item.Warn("InGameCoin", "must not be negative; using 0.");
            model.InGameCoin = 0;
        }
        model.Tint = item.Color("Tint", Engine::Color::White());
        model.AnimatorOverridePath = item.String("AnimatorOverride", "");
        if (!model.AnimatorOverridePath.empty()) {
            // A failed load costs the row only its override: the pointer stays null, the path is
            // kept and the row is still added.
            model.AnimatorOverride =
                resources.Load<Engine::AnimatorOverrideController>(model.AnimatorOverridePath);
            if (!model.AnimatorOverride) {
                item.Warn("AnimatorOverride", "names no readable animator override.");
            }
        }
        // File order matters twice: the first row is the fallback for colours without one, and of
        // two rows with the same colour, only the first is found by the colour lookup.
        asset->_models.push_back(std::move(model));
    }
    if (asset->_models.empty() && content.IsReadable()) {
        content.Warn("_models", "has no rows; enemies of this kind use default numbers.");
    }
    return asset;
}

const Models::EnemyModel* EnemyDataContainerSO::GetEnemyModelByColorName(
    Enums::ColorName colorName) const {
    const auto it = std::find_if(_models.begin(), _models.end(), [&](const Models::EnemyModel& m) {
        return m.ColorName == colorName;
    });
    // The pointer refers into _models, so a later AddModel may invalidate it when the vector
    // grows.
    return it == _models.end() ? nullptr : &*it;
}

const Models::EnemyModel* EnemyDataContainerSO::GetEnemyModelOrFirst(
    Enums::ColorName colorName) const {
    if (const Models::EnemyModel* model = GetEnemyModelByColorName(colorName)) {
        return model;
    }
    // An empty table was reported when the file was read.
    if (!_models.empty() && std::find(_reportedMissing.begin(), _reportedMissing.end(),
                                      colorName) == _reportedMissing.end()) {
        // Remembering the colour here is what keeps the next request for it silent; that request
        // still gets the first row.
        _reportedMissing.push_back(colorName);
        Engine::Log::Warning(_file + ": _models: no row for " +
                             std::string(Enums::ToString(colorName)) + " " +
                             std::string(Enums::ToString(_enemyType)) + "; using the first row.");
    }
    return _models.empty() ? nullptr : &_models.front();
}

Models::EnemyStats EnemyDataContainerSO::GetEnemyStatsByColorName(
    Enums::ColorName colorName) const {
    const Models::EnemyModel* model = GetEnemyModelOrFirst(colorName);
    // Copies the stats out, so the caller's value stays valid if _models changes. An asset without
    // rows gives default stats.
    return model ? model->Stats : Models::EnemyStats{};
}

}  // namespace Quillbarrow::ScriptableObjects
