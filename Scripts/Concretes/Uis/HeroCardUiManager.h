#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Scripts/Abstracts/Services/ICardService.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Concretes/Uis/HeroCardUiController.h"

namespace Quillbarrow::Uis {

// The menu's hero panel: at most one hero chosen, saved for the battle under "hero_card_data".
// The panel shows as chosen exactly the hero the battle will use.
class HeroCardUiManager final : public Engine::Component, public Engine::IInjectable {
public:
    HeroCardUiManager() = default;
    explicit HeroCardUiManager(std::vector<HeroCardUiController*> heroCards)
        : _heroCards(heroCards.begin(), heroCards.end()) {}

    void Constructor(Abstracts::Services::ICardService& cardService,
                     Abstracts::Services::ISaveLoadService& saveLoadService) {
        _cardService = &cardService;
        _saveLoadService = &saveLoadService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &HeroCardUiManager::Constructor);
    }

    // The first card, which the menu tutorial points at; null without cards.
    [[nodiscard]] HeroCardUiController* TutorialHero() const {
        return _heroCards.empty() ? nullptr : _heroCards.front().Get();
    }
    [[nodiscard]] const std::vector<Engine::Ref<HeroCardUiController>>& HeroCards() const {
        return _heroCards;
    }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void HandleOnSelected(HeroCardUiController* clicked);

    std::vector<Engine::Ref<HeroCardUiController>> _heroCards;
    Abstracts::Services::ICardService* _cardService = nullptr;
    Abstracts::Services::ISaveLoadService* _saveLoadService = nullptr;
};

}  // namespace Quillbarrow::Uis
