#pragma once

#include <set>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Concretes/Models/ProjectileModel.h"

namespace Quillbarrow::Controllers {
class ProjectileVisualController;
}

namespace Quillbarrow::Managers {

// Lends the battle's projectiles their views, each from the pool of its model's view class.
// Instance is this scene's manager while it lives, and null once it is gone.
class ProjectileManager final : public Engine::Component {
public:
    explicit ProjectileManager(std::vector<Models::ProjectileModel> models)
        : _models(std::move(models)) {}

    [[nodiscard]] static ProjectileManager* Instance() { return _instance.Get(); }

    // An active view for that name, or null: a name without a model, or whose class has no pool,
    // is warned about once and drawn by nothing.
    Controllers::ProjectileVisualController* CreateAndGet(Enums::ProjectileName projectileName);
    // Hands a view back to the pool of its exact class; it needs no manager.
    static void SetAndDestroy(Controllers::ProjectileVisualController& projectile);

protected:
    void Awake() override;

private:
    static inline Engine::Ref<ProjectileManager> _instance;
    std::vector<Models::ProjectileModel> _models;
    std::set<Enums::ProjectileName> _warned;
};

}  // namespace Quillbarrow::Managers
