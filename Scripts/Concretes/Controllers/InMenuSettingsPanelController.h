#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"
#include "Scripts/Concretes/Helpers/Events/CloseMenuSettingsButtonEvent.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/OpenMenuSettingsButtonEvent.h"

namespace Quillbarrow::Controllers {

// The menu's settings panel: fades in on OpenMenuSettingsButtonEvent and out on
// CloseMenuSettingsButtonEvent, clickable only while shown.
class InMenuSettingsPanelController final : public Engine::Component {
public:
    explicit InMenuSettingsPanelController(
        Engine::Ref<Handlers::CanvasGroupHandler> canvasGroupHandler = {})
        : _canvasGroupHandler(std::move(canvasGroupHandler)) {}

    void HandleOnOpen();
    void HandleOnClose();

protected:
    // Scenes are assembled in code, so the handler is filled here when it was left empty.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fade(float alpha, bool interactable);

    Engine::Ref<Handlers::CanvasGroupHandler> _canvasGroupHandler;
    Helpers::Events::EventBinding<Helpers::Events::OpenMenuSettingsButtonEvent> _openBinding;
    Helpers::Events::EventBinding<Helpers::Events::CloseMenuSettingsButtonEvent> _closeBinding;
};

}  // namespace Quillbarrow::Controllers
