/*
 * Declares a panel driven from two sides: the level service's event shows it, and a call to
 * ClosePanel hides it. The enable and disable hooks add and remove the event handler, so the panel
 * reacts only while enabled.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"

namespace Quillbarrow::Controllers {

// The notice that a new chapter is open. Its close button becomes clickable three seconds after
// it shows.
class InMenuNewChapterUnlockController final : public Engine::Component,
                                               public Engine::IInjectable {
public:
    static constexpr int CloseDelayMilliseconds = 3000;

    // Any of the three references may be empty: each use checks it first and skips just that part.
    InMenuNewChapterUnlockController(Engine::Ref<Handlers::CanvasGroupHandler> canvasGroupHandler,
                                     Engine::Ref<Engine::Button> closeButton,
                                     Engine::Ref<Engine::Text> infoText)
        : _canvasGroupHandler(std::move(canvasGroupHandler)),
          _closeButton(std::move(closeButton)),
          _infoText(std::move(infoText)) {}

    // Stores a plain pointer without owning the service, which must therefore live at least until
    // OnDisable has removed the handler.
    void Constructor(Abstracts::Services::ILevelService& levelService) {
        _levelService = &levelService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &InMenuNewChapterUnlockController::Constructor);
    }

    void HandleOnNewChapterUnlocked(int chapter);
    // The component adds no click listener of its own, so the call has to come from outside.
    void ClosePanel();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Bound to this component.
    Engine::Task<> ShowAsync(int chapter);

    Engine::Ref<Handlers::CanvasGroupHandler> _canvasGroupHandler;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _infoText;
    Abstracts::Services::ILevelService* _levelService = nullptr;
};

}  // namespace Quillbarrow::Controllers
