/*
 * Plays a hit effect for a projectile name: finds the name's model, draws an effect from the pool
 * of its template, and places and starts it. Finished effects go back through the static return
 * method, which depends only on the pool manager.
 */
#include "Scripts/Concretes/Managers/ParticleManager.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Controllers/SoldierFxController.h"
#include "Scripts/Concretes/Managers/PoolManager.h"

namespace Quillbarrow::Managers {

void ParticleManager::Awake() {
    _instance = this;
}

void ParticleManager::CreateProjectileFxByName(Enums::ProjectileName projectileName,
                                               Engine::Float3 position) {
    // The first model with the name wins; later duplicates are ignored.
    const Models::ParticleModel* model = nullptr;
    for (const Models::ParticleModel& candidate : _models) {
        if (candidate.ProjectileName == projectileName) {
            model = &candidate;
            break;
        }
    }
    if (!model) {
        WarnOnce(projectileName, "has no hit effect model");
        return;
    }
    auto* pools = PoolManager::Instance();
    auto* pool = pools ? pools->PoolOf(model->Template) : nullptr;
    // A missing pool manager, a missing pool and an object of another type all end as null and
    // share one warning.
    auto* effect = pool ? dynamic_cast<Controllers::SoldierFxController*>(pool->Spawn()) : nullptr;
    if (!effect) {
        WarnOnce(projectileName, "has no pool of hit effects");
        return;
    }
    // The manager is set before playing, so the effect already has it when it starts.
    effect->SetManager(*this);
    effect->SetPositionAndPlay(position);
}

void ParticleManager::SetAndDestroyProjectileFx(
    Controllers::SoldierFxController& soldierFxController) {
    if (auto* pools = PoolManager::Instance()) {
        pools->Return(soldierFxController);
    }
}

void ParticleManager::WarnOnce(Enums::ProjectileName projectileName, const char* problem) {
    // Keyed by name alone, so a second, different problem with the same projectile is not logged.
    if (_warned.insert(projectileName).second) {
        Engine::Log::Warning("ParticleManager: projectile " +
                             std::string(Enums::ToString(projectileName)) + " " + problem +
                             "; its hits show no effect.");
    }
}

}  // namespace Quillbarrow::Managers
