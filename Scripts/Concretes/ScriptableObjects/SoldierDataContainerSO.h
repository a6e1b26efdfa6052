#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Concretes/Enums/SoldierType.h"
#include "Scripts/Concretes/Models/SoldierModel.h"
#include "Scripts/Concretes/ScriptableObjects/ProjectileDataContainerSO.h"

namespace Quillbarrow::Engine {
class Resources;
}

namespace Quillbarrow::Helpers {
class ContentReader;
}

namespace Quillbarrow::ScriptableObjects {

// The authored data of one card kind and the kind's current level, shared by every card of it.
class SoldierDataContainerSO {
public:
    static constexpr int MaxLevel = 5;

    // The asset read from a content file's text; missing or bad fields are reported and defaulted,
    // and a colour its level can reach but that has no model gets the closest lower one's values.
    // Its projectile data is the shared asset the resources hold for that path.
    [[nodiscard]] static std::shared_ptr<SoldierDataContainerSO> LoadResource(
        const std::string& text, const std::string& file, Engine::Resources& resources);

    // The first model of the colour, in authored order; null when there is none.
    [[nodiscard]] const Models::SoldierModel* GetSoldierModelByColorName(
        Enums::ColorName colorName) const;
    void IncreaseLevel();
    void ResetLevel();

    [[nodiscard]] const std::string& AnimatorOverride() const { return _animatorOverride; }
    [[nodiscard]] Enums::SoldierType SoldierType() const { return _soldierType; }
    [[nodiscard]] const std::string& Sprite() const { return _sprite; }
    // Null for the kinds that fire nothing.
    [[nodiscard]] const ProjectileDataContainerSO* ProjectileData() const {
        return _projectileData.get();
    }
    [[nodiscard]] const std::string& Info() const { return _info; }
    [[nodiscard]] const std::vector<std::string>& Sprites() const { return _sprites; }
    [[nodiscard]] const std::string& Template() const { return _template; }
    [[nodiscard]] int Mana() const { return _mana; }
    [[nodiscard]] float Percent() const { return _percent; }
    [[nodiscard]] int Level() const { return _currentLevel; }

private:
    void ReadModels(const Helpers::ContentReader& content);
    void FillMissingColours(const Helpers::ContentReader& content);

    int _currentLevel = 1;
    int _defaultLevel = 1;
    std::string _template;  // card template name
    Enums::SoldierType _soldierType = Enums::SoldierType::None;
    std::string _info;
    std::string _animatorOverride;  // animation override name
    std::shared_ptr<const ProjectileDataContainerSO> _projectileData;
    std::string _sprite;                // sprite definition name
    std::vector<std::string> _sprites;  // sprite definition names
    int _mana = 2;
    float _percent = 0.0f;
    std::vector<Models::SoldierModel> _models;
};

}  // namespace Quillbarrow::ScriptableObjects
