#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Ecs/Baking/BakerRegistry.h"
#include "Engine/Ecs/Baking/TransformUsage.h"
#include "Engine/Ecs/EntityManager.h"
#include "Engine/Math/RandomSource.h"

namespace Quillbarrow::Engine {
class GameObject;
class ObjectTemplate;
class Scene;
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::Engine::Ecs {

// One conversion of authored objects into entities. Objects are visited parents first, in
// hierarchy order, and each object's authoring components in their order on the object. An
// object gets an entity only if one of its bakers asks for it. Templates named by authored
// fields are built off-scene, baked once per context and marked as templates.
class BakingContext {
public:
    BakingContext(EntityManager& entities, const BakerRegistry& bakers, IRandomSource& random);
    ~BakingContext();
    BakingContext(const BakingContext&) = delete;
    BakingContext& operator=(const BakingContext&) = delete;

    void BakeHierarchy(GameObject& root);
    // Every entity made so far, templates included, in creation order.
    [[nodiscard]] const std::vector<Entity>& MadeEntities() const { return _made; }

    Entity EntityFor(const GameObject& object, TransformUsage usage);
    // The template's entity; null, with an error logged, for an empty template field.
    Entity PrefabFor(const ObjectTemplate& objectTemplate, TransformUsage usage);
    [[nodiscard]] EntityManager& Entities() { return _entities; }
    [[nodiscard]] IRandomSource& Random() { return _random; }

private:
    void BakeObject(GameObject& object);

    EntityManager& _entities;
    const BakerRegistry& _bakers;
    IRandomSource& _random;
    std::unordered_map<const GameObject*, Entity> _byObject;
    std::unordered_map<const ObjectTemplate*, Entity> _byTemplate;
    std::vector<std::unique_ptr<Scene>> _templateScenes;
    std::vector<Entity> _made;
    const GameObject* _current = nullptr;  // for messages
};

}  // namespace Quillbarrow::Engine::Ecs
