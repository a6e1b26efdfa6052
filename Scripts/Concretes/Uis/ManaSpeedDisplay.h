/*
 * A component that mirrors one observable player value into texts. Injection supplies the
 * controller, enabling subscribes and disabling drops the subscription, so injection has to come
 * before enabling for the display to follow the value.
 */
#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/Controllers/IPlayerController.h"

namespace Quillbarrow::Uis {

// The mana regeneration speed, as a rounded whole number, on every one of its texts.
class ManaSpeedDisplay final : public Engine::Component, public Engine::IInjectable {
public:
    explicit ManaSpeedDisplay(std::vector<Engine::Ref<Engine::Text>> texts)
        : _texts(std::move(texts)) {}

    void Constructor(Abstracts::Controllers::IPlayerController& playerController) {
        _playerController = &playerController;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &ManaSpeedDisplay::Constructor);
    }

protected:
    void OnEnable() override;
    // The subscribed callback captures this, so it is dropped as soon as the display is disabled.
    void OnDisable() override { _disposableBag.Dispose(); }

private:
    void Show(float speed);

    std::vector<Engine::Ref<Engine::Text>> _texts;
    // Not owned, and null until injection; OnEnable then subscribes to nothing.
    Abstracts::Controllers::IPlayerController* _playerController = nullptr;
    Engine::DisposableBag _disposableBag;
};

}  // namespace Quillbarrow::Uis
