#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"

namespace Quillbarrow::Abstracts::Uis {

// Shows one balance of the wallet while enabled.
class BaseCurrencyDisplay : public Engine::Component, public Engine::IInjectable {
public:
    explicit BaseCurrencyDisplay(Engine::Ref<Engine::Text> displayText = {})
        : _displayText(std::move(displayText)) {}

    void Constructor(DataContainers::IPlayerDataContainer& playerDataContainer) {
        _playerDataContainer = &playerDataContainer;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &BaseCurrencyDisplay::Constructor);
    }

protected:
    // Scenes are assembled in code, so the text is filled here when it was left empty.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _disposableBag.Dispose(); }
    virtual void AttachEventProcess() = 0;

    // Writes the integer, skipping a write of what the text already shows.
    void Show(int value);

    Engine::Ref<Engine::Text> _displayText;
    DataContainers::IPlayerDataContainer* _playerDataContainer = nullptr;
    Engine::DisposableBag _disposableBag;

private:
    int _shown = 0;
    bool _hasShown = false;
};

}  // namespace Quillbarrow::Abstracts::Uis
