#pragma once

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"

namespace Quillbarrow::Controllers {

// The wave banner: "Wave 2 Start" when a wave starts, "Wave 1 Completed" when one is cleared,
// shown for two seconds. A newer banner replaces one still showing.
class WaveInfoPanelController final : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int ShowMilliseconds = 2000;

    WaveInfoPanelController(Engine::Ref<Handlers::CanvasGroupHandler> canvasGroupHandler,
                            Engine::Ref<Engine::Text> infoText)
        : _canvasGroupHandler(std::move(canvasGroupHandler)), _infoText(std::move(infoText)) {}

    void Constructor(Abstracts::Services::ILevelService& levelService) {
        _levelService = &levelService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &WaveInfoPanelController::Constructor);
    }

    void HandleOnCurrentWaveValue(Enums::GameState state, int currentWaveCount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Bound to this component, and cancelled by the next banner.
    Engine::Task<> WaveInfoProcessAsync(Enums::GameState state, int currentWaveCount,
                                        Engine::CancellationToken token);
    void Fade(float alpha, bool interactable);

    Engine::Ref<Handlers::CanvasGroupHandler> _canvasGroupHandler;
    Engine::Ref<Engine::Text> _infoText;
    Abstracts::Services::ILevelService* _levelService = nullptr;
    Engine::CancellationSource _banner;
};

}  // namespace Quillbarrow::Controllers
