/*
 * Finds the first view model listed for a projectile name, then borrows a view from the pool of
 * that model's view class. Views go back through the same pool manager, which is looked up on each
 * call and not stored here.
 */
#include "Scripts/Concretes/Managers/ProjectileManager.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Controllers/ProjectileVisualController.h"
#include "Scripts/Concretes/Managers/PoolManager.h"

namespace Quillbarrow::Managers {

void ProjectileManager::Awake() {
    _instance = this;
}

Controllers::ProjectileVisualController* ProjectileManager::CreateAndGet(
    Enums::ProjectileName projectileName) {
    const Models::ProjectileModel* model = nullptr;
    for (const Models::ProjectileModel& candidate : _models) {
        if (candidate.ProjectileName == projectileName) {
            model = &candidate;
            break;
        }
    }
    auto* pools = PoolManager::Instance();
    // A missing model or a missing pool manager both end in a null pool, so the two cases share
    // the one warning below.
    auto* pool = model && pools ? pools->PoolOf(model->Template) : nullptr;
    auto* view =
        pool ? dynamic_cast<Controllers::ProjectileVisualController*>(pool->Spawn()) : nullptr;
    // The insert succeeds only the first time a name fails, so a projectile fired many times logs
    // one line.
    if (!view && _warned.insert(projectileName).second) {
        Engine::Log::Warning(
            "ProjectileManager: projectile " + std::string(Enums::ToString(projectileName)) +
            (model ? " has no pool of views" : " has no view model") + "; it flies unseen.");
    }
    return view;
}

void ProjectileManager::SetAndDestroy(Controllers::ProjectileVisualController& projectile) {
    if (auto* pools = PoolManager::Instance()) {
        pools->Return(projectile);
    }
}

}  // namespace Quillbarrow::Managers
