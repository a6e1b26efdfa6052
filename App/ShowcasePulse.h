#pragma once

#include <functional>

#include "Engine/Core/Component.h"

namespace Quillbarrow::App {

// Runs an action at its first frame and then every period of game time.
class ShowcasePulse : public Engine::Component {
public:
    ShowcasePulse(float periodSeconds, std::function<void()> action)
        : _period(periodSeconds), _action(std::move(action)) {}

protected:
    void Start() override { _action(); }
    void Update() override;

private:
    float _period;
    float _elapsed = 0.0f;
    std::function<void()> _action;
};

}  // namespace Quillbarrow::App
