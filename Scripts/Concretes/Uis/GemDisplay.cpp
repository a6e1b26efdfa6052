/*
 * Shows each new gem balance; disposing first keeps a repeated attach from leaving two
 * subscriptions.
 */
#include "Scripts/Concretes/Uis/GemDisplay.h"

namespace Quillbarrow::Uis {

void GemDisplay::AttachEventProcess() {
    _disposableBag.Dispose();
    _disposableBag.Add(_playerDataContainer->Gem().Subscribe([this](int value) { Show(value); }));
}

}  // namespace Quillbarrow::Uis
