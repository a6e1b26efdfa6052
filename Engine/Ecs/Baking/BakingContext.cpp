/*
 * Turns game objects and templates into entities by running the registered baker of each
 * component. Bakers call back into EntityFor and PrefabFor, which create an entity on first
 * request and return the same one afterwards. A template request bakes the template's root at
 * once, so baking can nest inside another object's baking.
 */
#include "Engine/Ecs/Baking/BakingContext.h"

#include <typeinfo>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Ecs/LocalTransform.h"

namespace Quillbarrow::Engine::Ecs {

BakingContext::BakingContext(EntityManager& entities, const BakerRegistry& bakers,
                             IRandomSource& random)
    : _entities(entities), _bakers(bakers), _random(random) {}

BakingContext::~BakingContext() = default;

void BakingContext::BakeHierarchy(GameObject& root) {
    root.ForEachInHierarchy([&](GameObject& object) { BakeObject(object); });
}

void BakingContext::BakeObject(GameObject& object) {
    // Saved and restored because a baker may request a template, which bakes another object before
    // this one is finished; error messages then name the right object again.
    const GameObject* outer = _current;
    _current = &object;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (const IBaker* baker = _bakers.Find(typeid(component))) {
            baker->BakeComponent(component, *this);
        }
    }
    _current = outer;
}

Entity BakingContext::EntityFor(const GameObject& object, TransformUsage usage) {
    auto it = _byObject.find(&object);
    Entity entity;
    if (it == _byObject.end()) {
        entity = _entities.CreateEntity();
        _byObject.emplace(&object, entity);
        _made.push_back(entity);
    } else {
        entity = it->second;
    }
    // Checked on every request, so an entity first requested without Dynamic still gains its
    // transform when a later request asks for it. An existing transform is left alone.
    if (usage == TransformUsage::Dynamic && !_entities.HasComponent<LocalTransform>(entity)) {
        const Transform& transform = object.GetTransform();
        LocalTransform local = LocalTransform::FromPosition(transform.Position());
        // The scale is a single number taken from the x axis: a lossy scale of (2, 3, 4) gives 2.
        local.Scale = transform.LossyScale().x;
        _entities.AddComponent(entity, local);
    }
    return entity;
}

Entity BakingContext::PrefabFor(const ObjectTemplate& objectTemplate, TransformUsage usage) {
    if (auto it = _byTemplate.find(&objectTemplate); it != _byTemplate.end()) {
        return it->second;
    }
    if (!objectTemplate.IsValid()) {
        Log::Error("Baking " + (_current ? _current->Name() : std::string("?")) +
                   ": a template field names no template; it is baked without one.");
        return Entity::Null();
    }
    // The template is built into a scene that never goes live, so no callback of it runs.
    _templateScenes.push_back(std::make_unique<Scene>("Baking " + objectTemplate.Name(), -1));
    // The scene is kept in the list because the object's address is a key in _byObject; a freed
    // address could be reused and match the wrong entity.
    GameObject& root = _templateScenes.back()->CreateObject(objectTemplate.Name());
    objectTemplate.Build(root);
    const Entity entity = EntityFor(root, usage);
    // Recorded before baking, so a template that refers to itself, directly or through another,
    // gets this entity instead of recursing without end.
    _byTemplate.emplace(&objectTemplate, entity);
    BakeObject(root);
    _entities.MarkAsPrefab(entity);
    return entity;
}

}  // namespace Quillbarrow::Engine::Ecs
