#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Concretes/Enums/EnemyType.h"
#include "Scripts/Concretes/Models/EnemyModel.h"

namespace Quillbarrow::Engine {
class Resources;
}

namespace Quillbarrow::ScriptableObjects {

// The authored data of one enemy kind: a model per colour. Read from a content file; every
// number is checked with its file and field, and a colour without a row falls back to the first
// row with a warning.
class EnemyDataContainerSO {
public:
    [[nodiscard]] static std::shared_ptr<EnemyDataContainerSO> LoadResource(
        const std::string& text, const std::string& file, Engine::Resources& resources);

    [[nodiscard]] Enums::EnemyType EnemyType() const { return _enemyType; }
    [[nodiscard]] const std::vector<Models::EnemyModel>& Models() const { return _models; }
    [[nodiscard]] const std::string& File() const { return _file; }

    // The first model of the colour, or null.
    [[nodiscard]] const Models::EnemyModel* GetEnemyModelByColorName(
        Enums::ColorName colorName) const;
    // The model of the colour, else (warning once per colour) the first row; null only for an
    // asset without rows.
    [[nodiscard]] const Models::EnemyModel* GetEnemyModelOrFirst(Enums::ColorName colorName) const;
    [[nodiscard]] Models::EnemyStats GetEnemyStatsByColorName(Enums::ColorName colorName) const;

    void AddModel(Models::EnemyModel model) { _models.push_back(std::move(model)); }
    void SetEnemyType(Enums::EnemyType type) { _enemyType = type; }

private:
    Enums::EnemyType _enemyType = Enums::EnemyType::None;
    std::vector<Models::EnemyModel> _models;
    std::string _file;
    mutable std::vector<Enums::ColorName> _reportedMissing;
};

}  // namespace Quillbarrow::ScriptableObjects
