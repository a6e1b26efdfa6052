/*
 * Shows a notice when the level service reports a new chapter. The service's callback starts
 * ShowAsync, which fills the text, fades the panel in and, after a delay, enables the close
 * button. ClosePanel fades it out again.
 */
#include "Scripts/Concretes/Controllers/InMenuNewChapterUnlockController.h"

#include <string>

#include "Engine/Async/Async.h"

namespace Quillbarrow::Controllers {

using Handler = Abstracts::Services::ILevelService::IntHandler;

void InMenuNewChapterUnlockController::OnEnable() {
    // The service must be injected before this runs: without it no subscription is made until the
    // next enable.
    if (_levelService) {
        _levelService->AddOnNewChapterUnlocked(
            Handler::Bind<&InMenuNewChapterUnlockController::HandleOnNewChapterUnlocked>(*this));
    }
}

void InMenuNewChapterUnlockController::OnDisable() {
    if (_levelService) {
        _levelService->RemoveOnNewChapterUnlocked(
            Handler::Bind<&InMenuNewChapterUnlockController::HandleOnNewChapterUnlocked>(*this));
    }
}

void InMenuNewChapterUnlockController::HandleOnNewChapterUnlocked(int chapter) {
    Engine::Forget(ShowAsync(chapter), "InMenuNewChapterUnlockController.Show");
}

Engine::Task<> InMenuNewChapterUnlockController::ShowAsync(int chapter) {
    if (Engine::Text* text = _infoText.Get()) {
        // The text shows one more than the number received: 2 reads "Chapter 3".
        text->SetText("You've unlocked Chapter " + std::to_string(chapter + 1) +
                      ". Get ready for new battles!");
    }
    if (Handlers::CanvasGroupHandler* handler = _canvasGroupHandler.Get()) {
        handler->FadeInOutProcess(1.0f, handler->Duration(), true);
    }
    co_await Engine::Delay(CloseDelayMilliseconds);
    // Looked up only after the wait, because the button may have gone in the meantime.
    if (Engine::Button* close = _closeButton.Get()) {
        close->SetInteractable(true);
    }
}

void InMenuNewChapterUnlockController::ClosePanel() {
    if (Handlers::CanvasGroupHandler* handler = _canvasGroupHandler.Get()) {
        handler->FadeInOutProcess(0.0f, handler->Duration(), false);
    }
}

}  // namespace Quillbarrow::Controllers
