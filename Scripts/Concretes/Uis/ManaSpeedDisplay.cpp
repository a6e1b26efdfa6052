#include "Scripts/Concretes/Uis/ManaSpeedDisplay.h"

#include "Engine/Ui/NumberFormat.h"

namespace Quillbarrow::Uis {

void ManaSpeedDisplay::SetSource(Engine::ReactiveProperty<float>& currentManaSpeed,
                                 Engine::LifetimeToken owner) {
    _disposableBag.Dispose();
    _currentManaSpeed = &currentManaSpeed;
    _sourceOwner = std::move(owner);
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ManaSpeedDisplay::OnEnable() {
    if (_currentManaSpeed && _sourceOwner.IsAlive()) {
        _disposableBag.Add(_currentManaSpeed->Subscribe([this](float speed) { Show(speed); }));
    }
}

void ManaSpeedDisplay::Show(float speed) {
    const std::string shown = Engine::NumberFormat::Format(speed, "0");
    for (const Engine::Ref<Engine::Text>& text : _texts) {
        if (Engine::Text* target = text.Get()) {
            target->SetText(shown);
        }
    }
}

}  // namespace Quillbarrow::Uis
