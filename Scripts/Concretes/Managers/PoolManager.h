#pragma once

#include "Engine/Core/ObjectTemplate.h"
#include "Scripts/Concretes/DataAccessLayers/PoolObject.h"
#include "Scripts/Concretes/Managers/BasePoolManager.h"

namespace Quillbarrow::Managers {

// Owns the pools of the battle's views: enemies, projectiles and hit effects. At its first frame
// it fills them side by side, one object per pool per frame.
class PoolManager final : public BasePoolManager<DataAccessLayers::PoolObject> {
public:
    using Template = Engine::ComponentTemplate<DataAccessLayers::PoolObject>;

    static constexpr int EnemyPoolSize = 200;
    static constexpr int ProjectilePoolSize = 40;

    struct Authored {
        Engine::Ref<Engine::GameObject> transform;  // the manager's own object when empty
        Template enemyVisualTemplate;
        Template wizardVisualTemplate;
        Template humanVisualTemplate;
        Template elfVisualTemplate;
        Template wizardSoldierFx;
        Template humanWarriorSoldierFx;
        Template elfSoldierFx;
    };

    explicit PoolManager(Authored authored);

protected:
    void Start() override;

private:
    template <class View, template <class> class Pool>
    void AddPool(PoolMap& pools, const Template& objectTemplate, int size,
                 Engine::GameObject& parent) const;

    Engine::Ref<Engine::GameObject> _transform;
    Template _enemyVisualTemplate;
    Template _wizardVisualTemplate;
    Template _humanVisualTemplate;
    Template _elfVisualTemplate;
    Template _wizardSoldierFx;
    Template _humanWarriorSoldierFx;
    Template _elfSoldierFx;
};

}  // namespace Quillbarrow::Managers
