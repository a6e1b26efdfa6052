#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Ui/Text.h"

namespace Quillbarrow::Uis {

// The mana regeneration speed, as a rounded whole number, on every one of its texts. The scene
// gives it the speed to follow, together with the lifetime of the speed's owner.
class ManaSpeedDisplay final : public Engine::Component {
public:
    explicit ManaSpeedDisplay(std::vector<Engine::Ref<Engine::Text>> texts)
        : _texts(std::move(texts)) {}

    void SetSource(Engine::ReactiveProperty<float>& currentManaSpeed, Engine::LifetimeToken owner);

protected:
    void OnEnable() override;
    void OnDisable() override { _disposableBag.Dispose(); }

private:
    void Show(float speed);

    std::vector<Engine::Ref<Engine::Text>> _texts;
    Engine::ReactiveProperty<float>* _currentManaSpeed = nullptr;
    Engine::LifetimeToken _sourceOwner;
    Engine::DisposableBag _disposableBag;
};

}  // namespace Quillbarrow::Uis
