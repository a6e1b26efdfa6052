#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/Services/ILevelService.h"

namespace Quillbarrow::Uis {

// The wave counter: the wave under way (counted from 1) over the level's wave count, each at
// least two digits, "01/05".
class WaveDisplay final : public Engine::Component, public Engine::IInjectable {
public:
    explicit WaveDisplay(Engine::Ref<Engine::Text> text = {}) : _text(std::move(text)) {}

    void Constructor(Abstracts::Services::ILevelService& levelService) {
        _levelService = &levelService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &WaveDisplay::Constructor);
    }

    void HandleOnWaveUpdated(int currentWave, int maxWave);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> _text;
    Abstracts::Services::ILevelService* _levelService = nullptr;
};

}  // namespace Quillbarrow::Uis
