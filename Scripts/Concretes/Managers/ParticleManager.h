#pragma once

#include <set>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Math/Float3.h"
#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Concretes/Models/ParticleModel.h"

namespace Quillbarrow::Controllers {
class SoldierFxController;
}

namespace Quillbarrow::Managers {

// Shows the battle's hit effects, each drawn from the pool of its model's effect class, and
// lends them its sound service. Instance is this scene's manager while it lives, and null once it
// is gone.
class ParticleManager final : public Engine::Component, public Engine::IInjectable {
public:
    explicit ParticleManager(std::vector<Models::ParticleModel> models)
        : _models(std::move(models)) {}

    [[nodiscard]] static ParticleManager* Instance() { return _instance.Get(); }

    void Constructor(Abstracts::Services::ISoundService& soundService) {
        _soundService = &soundService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &ParticleManager::Constructor);
    }
    [[nodiscard]] Abstracts::Services::ISoundService& SoundService() const {
        return *_soundService;
    }

    // Spawns and plays one effect of that name. A name without a model, or whose class has no
    // pool, is warned about once and shows nothing.
    void CreateProjectileFxByName(Enums::ProjectileName projectileName, Engine::Float3 position);
    // Hands an effect back to the pool of its exact class. It needs no manager: an effect that
    // ends after its scene has gone still goes home.
    static void SetAndDestroyProjectileFx(Controllers::SoldierFxController& soldierFxController);

protected:
    void Awake() override;

private:
    void WarnOnce(Enums::ProjectileName projectileName, const char* problem);

    static inline Engine::Ref<ParticleManager> _instance;
    std::vector<Models::ParticleModel> _models;
    Abstracts::Services::ISoundService* _soundService = nullptr;  // the scene's, injected
    std::set<Enums::ProjectileName> _warned;
};

}  // namespace Quillbarrow::Managers
