/*
 * Gathers the hit-effect requests of all projectiles, drops repeats and asks ParticleManager for
 * one effect per remaining request. Collect keeps the distinct requests in _models and finds
 * repeats through the hash table _slots, which GrowSlots enlarges. Both are emptied at the end of
 * each update.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileDynamicDamageBufferCleanerSystem.h"

#include <algorithm>

#include "Scripts/Concretes/Managers/ParticleManager.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Projectiles::ProjectileDamageDataBuffer;
using Components::Projectiles::ProjectileTag;

void ProjectileDynamicDamageBufferCleanerSystem::OnCreate() {
    _projectiles = GetEntityQuery(
        Engine::Ecs::QueryDesc().WithAll<ProjectileTag, ProjectileDamageDataBuffer>());
}

void ProjectileDynamicDamageBufferCleanerSystem::OnUpdate() {
    _projectiles.ForEach<ProjectileDamageDataBuffer>(
        [&](Engine::Ecs::Entity, Engine::Ecs::DynamicBuffer<ProjectileDamageDataBuffer> requests) {
            for (const ProjectileDamageDataBuffer& request : requests) {
                Collect(Models::ProjectileDataModel{request.Position, request.ProjectileName});
            }
            requests.Clear();
        });
    // Effects are scene objects; they are made once the walk over the world is done.
    if (Managers::ParticleManager* manager = Managers::ParticleManager::Instance()) {
        for (const Models::ProjectileDataModel& model : _models) {
            manager->CreateProjectileFxByName(model.ProjectileName, model.Position);
        }
    }
    // The two are reset together because the slots hold indices into _models; a leftover index
    // would point past the end of the emptied list.
    _models.clear();
    std::fill(_slots.begin(), _slots.end(), -1);
}

void ProjectileDynamicDamageBufferCleanerSystem::Collect(const Models::ProjectileDataModel& model) {
    // Checked before probing so a free slot is left to end the search. With 64 slots, 32 models
    // still fit (32 * 2 = 64); a call made with 32 stored gives 66 and grows the table to 128. The
    // first call, with no slots, grows it to 64.
    if ((_models.size() + 1) * 2 > _slots.size()) {
        GrowSlots();
    }
    // The mask works as a modulo only because the size is a power of two: 64, then doubled.
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = Models::ProjectileDataModel::Hash()(model) & mask;; i = (i + 1) & mask) {
        if (_slots[i] < 0) {
            _slots[i] = static_cast<std::int32_t>(_models.size());
            _models.push_back(model);
            return;
        }
        if (_models[static_cast<std::size_t>(_slots[i])] == model) {
            return;
        }
    }
}

void ProjectileDynamicDamageBufferCleanerSystem::GrowSlots() {
    _slots.assign(std::max<std::size_t>(64, _slots.size() * 2), -1);
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t m = 0; m < _models.size(); ++m) {
        // No equality test is needed here, as the stored models are already distinct.
        std::size_t i = Models::ProjectileDataModel::Hash()(_models[m]) & mask;
        while (_slots[i] >= 0) {
            i = (i + 1) & mask;
        }
        _slots[i] = static_cast<std::int32_t>(m);
    }
}

}  // namespace Quillbarrow::Systems::Projectiles
