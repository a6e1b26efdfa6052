#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimatorOverrideController.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Concretes/Controllers/CardTemplate.h"
#include "Scripts/Concretes/Enums/SoldierType.h"
#include "Scripts/Concretes/Models/SoldierModel.h"
#include "Scripts/Concretes/ScriptableObjects/ProjectileDataContainerSO.h"

namespace Quillbarrow::Engine {
class ContentReader;
class Resources;
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::ScriptableObjects {

// The authored data of one card kind and the kind's current level, shared by every card of it.
class SoldierDataContainerSO {
public:
    static constexpr int MaxLevel = 5;

    // The asset read from a content file's text; missing or bad fields are reported and defaulted,
    // and a colour its level can reach but that has no model gets the closest lower one's values.
    // The card template, sprites and animator override it names resolve through the resources'
    // registry, so they must be added before the asset loads; the projectile data is loaded from
    // its content path.
    [[nodiscard]] static std::shared_ptr<SoldierDataContainerSO> LoadResource(
        const std::string& text, const std::string& file, Engine::Resources& resources);

    // The first model of the colour, in authored order; null when there is none.
    [[nodiscard]] const Models::SoldierModel* GetSoldierModelByColorName(
        Enums::ColorName colorName) const;
    void IncreaseLevel();
    void ResetLevel();

    // Never null: an override of an empty controller when the name is unknown or empty.
    [[nodiscard]] const std::shared_ptr<const Engine::AnimatorOverrideController>&
    AnimatorOverride() const {
        return _animatorOverride;
    }
    [[nodiscard]] Enums::SoldierType SoldierType() const { return _soldierType; }
    [[nodiscard]] Engine::Sprite Sprite() const { return _sprite; }
    // Null for the kinds that fire nothing.
    [[nodiscard]] const ProjectileDataContainerSO* ProjectileData() const {
        return _projectileData.get();
    }
    [[nodiscard]] const std::string& Info() const { return _info; }
    [[nodiscard]] const std::vector<Engine::Sprite>& Sprites() const { return _sprites; }
    // The card object template; the placeholder card's when the name was unknown.
    [[nodiscard]] const Controllers::CardTemplate& Template() const { return _template; }
    [[nodiscard]] int Mana() const { return _mana; }
    [[nodiscard]] float Percent() const { return _percent; }
    [[nodiscard]] int Level() const { return _currentLevel; }

private:
    void ReadModels(const Engine::ContentReader& content);
    void FillMissingColours(const Engine::ContentReader& content);

    int _currentLevel = 1;
    int _defaultLevel = 1;
    Controllers::CardTemplate _template =
        Engine::ContentKind<Controllers::CardTemplate>::Placeholder();
    Enums::SoldierType _soldierType = Enums::SoldierType::None;
    std::string _info;
    std::shared_ptr<const Engine::AnimatorOverrideController> _animatorOverride;
    std::shared_ptr<const ProjectileDataContainerSO> _projectileData;
    Engine::Sprite _sprite;
    std::vector<Engine::Sprite> _sprites;
    int _mana = 2;
    float _percent = 0.0f;
    std::vector<Models::SoldierModel> _models;
};

}  // namespace Quillbarrow::ScriptableObjects
