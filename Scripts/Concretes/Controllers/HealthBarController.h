#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"

namespace Quillbarrow::Controllers {

// The wall's health bar. At its first frame it gives the wall its maximum health; then it shows
// every change of the wall's health as a fill and "37/100" (rounded up), sounds each drop, and
// declares the battle lost when the wall is down while the game plays. A wall that falls while
// the game is paused is declared lost as soon as the game plays again.
class HealthBarController final : public Engine::Component, public Engine::IInjectable {
public:
    // Gives the wall its maximum health; the scene wires it to the battle world's wall system.
    using SetWallHealth = std::function<void(float maxHealth)>;

    HealthBarController(Engine::Ref<Engine::Image> healthImage,
                        std::vector<Engine::Ref<Engine::Text>> healthTexts,
                        SetWallHealth setWallHealth)
        : _healthImage(std::move(healthImage)),
          _healthTexts(std::move(healthTexts)),
          _setWallHealth(std::move(setWallHealth)) {}

    void Constructor(Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer,
                     Abstracts::Services::IGameService& gameService,
                     Abstracts::Services::ISoundService& soundService);
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &HealthBarController::Constructor);
    }

    void HandleOnPlayerHealthEvent(Helpers::Events::PlayerHealthEvent event);
    [[nodiscard]] float CurrentHealth() const { return _currentHealth.Value(); }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { _disposableBag.Dispose(); }

private:
    void Redraw(float value);
    void CheckLoss();

    Engine::Ref<Engine::Image> _healthImage;
    std::vector<Engine::Ref<Engine::Text>> _healthTexts;
    SetWallHealth _setWallHealth;
    Engine::ReactiveProperty<float> _currentHealth;
    float _maxHealth = 0.0f;
    float _currentCacheHealth = 0.0f;
    bool _started = false;
    Helpers::Events::EventBinding<Helpers::Events::PlayerHealthEvent> _playerHealthBinding;
    Engine::DisposableBag _disposableBag;
    Abstracts::DataContainers::IPlayerDataContainer* _playerDataContainer = nullptr;
    Abstracts::Services::IGameService* _gameService = nullptr;
    Abstracts::Services::ISoundService* _soundService = nullptr;
};

}  // namespace Quillbarrow::Controllers
