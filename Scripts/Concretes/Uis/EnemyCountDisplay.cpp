/*
 * Keeps a text in step with the enemy service's count while the component is enabled.
 */
#include "Scripts/Concretes/Uis/EnemyCountDisplay.h"

#include <algorithm>
#include <string>

#include "Scripts/Concretes/Helpers/MonoExtensions.h"

namespace Quillbarrow::Uis {

void EnemyCountDisplay::Awake() {
    Helpers::MonoExtensions::GetReference(*this, _text);
}

void EnemyCountDisplay::OnEnable() {
    // Without an injected service nothing is subscribed, and the text stays as it was.
    if (_enemyService) {
        _enemyDisposableBag.Add(
            _enemyService->CurrentEnemyCount().Subscribe([this](int count) { Show(count); }));
    }
}

void EnemyCountDisplay::Show(int count) {
    if (Engine::Text* text = _text.Get()) {
        // A count of -1 is written as "0".
        text->SetText(std::to_string(std::max(count, 0)));
    }
}

}  // namespace Quillbarrow::Uis
