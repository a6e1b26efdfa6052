/*
 * Builds the scene's object pools at start, one for each enemy, projectile and hit effect view
 * whose template is usable. Each pool is filed under its view's exact type; the finished set is
 * published in one step, and only then are the pools told to fill. Nothing can be drawn from these
 * pools before Start has run.
 */
#include "Scripts/Concretes/Managers/PoolManager.h"

#include "Engine/Core/TypeName.h"
#include "Scripts/Concretes/Controllers/ElfArcherProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/ElfSoldierFxController.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/Controllers/HumanWarriorProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/HumanWarriorSoldierFxController.h"
#include "Scripts/Concretes/Controllers/WizardProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/WizardSoldierFxController.h"
#include "Scripts/Concretes/DataAccessLayers/EnemyPoolDal.h"
#include "Scripts/Concretes/DataAccessLayers/ProjectileFxPoolDal.h"
#include "Scripts/Concretes/DataAccessLayers/ProjectilePoolDal.h"

namespace Quillbarrow::Managers {

PoolManager::PoolManager(Authored authored)
    : _transform(authored.transform),
      _enemyVisualTemplate(std::move(authored.enemyVisualTemplate)),
      _wizardVisualTemplate(std::move(authored.wizardVisualTemplate)),
      _humanVisualTemplate(std::move(authored.humanVisualTemplate)),
      _elfVisualTemplate(std::move(authored.elfVisualTemplate)),
      _wizardSoldierFx(std::move(authored.wizardSoldierFx)),
      _humanWarriorSoldierFx(std::move(authored.humanWarriorSoldierFx)),
      _elfSoldierFx(std::move(authored.elfSoldierFx)) {}

// View is the type the template must produce and the key of the entry; Pool is the kind of pool to
// build. All pools are instantiated for the common PoolObject, which lets different views share
// one list.
template <class View, template <class> class Pool>
void PoolManager::AddPool(PoolMap& pools, const Template& objectTemplate, int size,
                          Engine::GameObject& parent) const {
    // Validity is tested before the type is asked for. The type must match exactly, so a template
    // making a class derived from View is refused too. A refused template costs only its own pool;
    // the others are still built.
    if (!objectTemplate.IsValid() || objectTemplate.ExactType() != typeid(View)) {
        Engine::Log::Error("The pool manager's template for " + Engine::TypeName<View>() +
                           " is missing or makes another view; that pool is left out.");
        return;
    }
    pools.push_back({typeid(View), std::make_unique<Pool<DataAccessLayers::PoolObject>>(
                                       objectTemplate, size, parent)});
}

void PoolManager::Start() {
    using namespace Controllers;
    using namespace DataAccessLayers;
    // Without an authored parent, the pooled objects are placed under this component's own object.
    Engine::GameObject& parent = _transform ? *_transform : Owner();
    PoolMap pools;
    AddPool<EnemyVisualController, EnemyPoolDal>(pools, _enemyVisualTemplate, EnemyPoolSize,
                                                 parent);
    AddPool<WizardProjectileVisualController, ProjectilePoolDal>(pools, _wizardVisualTemplate,
                                                                 ProjectilePoolSize, parent);
    AddPool<HumanWarriorProjectileVisualController, ProjectilePoolDal>(pools, _humanVisualTemplate,
                                                                       ProjectilePoolSize, parent);
    AddPool<ElfArcherProjectileVisualController, ProjectilePoolDal>(pools, _elfVisualTemplate,
                                                                    ProjectilePoolSize, parent);
    // Hit effects use the same pool size as the projectiles.
    AddPool<WizardSoldierFxController, ProjectileFxPoolDal>(pools, _wizardSoldierFx,
                                                            ProjectilePoolSize, parent);
    AddPool<HumanWarriorSoldierFxController, ProjectileFxPoolDal>(pools, _humanWarriorSoldierFx,
                                                                  ProjectilePoolSize, parent);
    AddPool<ElfSoldierFxController, ProjectileFxPoolDal>(pools, _elfSoldierFx, ProjectilePoolSize,
                                                         parent);
    // The local list is moved away here, so the loop below reads the published one.
    SetPoolDictionary(std::move(pools));
    for (const PoolEntry& entry : PoolDictionary()) {
        // Each pool is asked to grow by the size it was constructed with.
        entry.pool->GrowPoolAsync(entry.pool->PoolSize());
    }
}

}  // namespace Quillbarrow::Managers
