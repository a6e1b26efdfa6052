#pragma once

#include "Engine/Render/Camera.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"
#include "Scripts/Abstracts/Services/IAttractorService.h"
#include "Scripts/Concretes/Controllers/PassiveCardController.h"

namespace Quillbarrow::Controllers {

// Pays in-battle coins when popped, each shown flying to the coin icon.
class CoinCardController final : public PassiveCardController {
public:
    void Constructor(Abstracts::Services::IAttractorService& attractorService,
                     Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer) {
        _attractorService = &attractorService;
        _playerDataContainer = &playerDataContainer;
    }
    void Inject(Engine::Injector& injector) override {
        CardController::Inject(injector);
        injector.Invoke(*this, &CoinCardController::Constructor);
    }

    // The coins a pop pays: the whole part of the value, plus the bonus in tenths, halves to
    // even, in single precision.
    [[nodiscard]] static int CoinCount(float damage, float bonusValue);

protected:
    void Awake() override { _camera = Engine::Camera::Main(); }
    Engine::Task<> HandleOnProcessCompleted() override;

private:
    Abstracts::Services::IAttractorService* _attractorService = nullptr;
    Abstracts::DataContainers::IPlayerDataContainer* _playerDataContainer = nullptr;
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Quillbarrow::Controllers
