/*
 * Follows the level service's wave updates while enabled and writes each one to its text.
 */
#include "Scripts/Concretes/Uis/WaveDisplay.h"

#include "Engine/Ui/NumberFormat.h"
#include "Scripts/Concretes/Helpers/MonoExtensions.h"

namespace Quillbarrow::Uis {

using Handler = Abstracts::Services::ILevelService::WaveUpdatedHandler;

void WaveDisplay::Awake() {
    Helpers::MonoExtensions::GetReference(*this, _text);
}

void WaveDisplay::OnEnable() {
    if (_levelService) {
        _levelService->AddOnWaveUpdated(Handler::Bind<&WaveDisplay::HandleOnWaveUpdated>(*this));
    }
}

void WaveDisplay::OnDisable() {
    if (_levelService) {
        // The handler is not stored: binding the same method and object again identifies the one
        // added in OnEnable.
        _levelService->RemoveOnWaveUpdated(Handler::Bind<&WaveDisplay::HandleOnWaveUpdated>(*this));
    }
}

void WaveDisplay::HandleOnWaveUpdated(int currentWave, int maxWave) {
    if (Engine::Text* text = _text.Get()) {
        // currentWave counts from zero and maxWave is a total, so 2 and 5 give "03/05".
        text->SetText(Engine::NumberFormat::Format(currentWave + 1, "00") + "/" +
                      Engine::NumberFormat::Format(maxWave, "00"));
    }
}

}  // namespace Quillbarrow::Uis
