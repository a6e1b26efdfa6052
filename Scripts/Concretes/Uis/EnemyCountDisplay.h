/*
 * Shows the enemy service's live count in a text. Inject stores the service, OnEnable subscribes
 * to its count, and each value goes through Show to the text. OnDisable drops the subscription, so
 * a disabled display is not written to.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/Services/IEnemyService.h"

namespace Quillbarrow::Uis {

// The live enemy count, never below 0.
class EnemyCountDisplay final : public Engine::Component, public Engine::IInjectable {
public:
    explicit EnemyCountDisplay(Engine::Ref<Engine::Text> text = {}) : _text(std::move(text)) {}

    void Constructor(Abstracts::Services::IEnemyService& enemyService) {
        _enemyService = &enemyService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &EnemyCountDisplay::Constructor);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _enemyDisposableBag.Dispose(); }

private:
    void Show(int count);

    Engine::Ref<Engine::Text> _text;
    Abstracts::Services::IEnemyService* _enemyService = nullptr;
    // Holds the subscription whose callback captures this, so it must not outlive the component.
    Engine::DisposableBag _enemyDisposableBag;
};

}  // namespace Quillbarrow::Uis
