/*
 * Keeps a list of callbacks and runs them on a trigger contact, without passing on the collider.
 */
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Physics2D/ITriggerEnter2DHandler.h"

namespace Quillbarrow::Handlers {

// Raises its event on every trigger contact of its object.
class CardTriggerPhysicsHandler final : public Engine::Component,
                                        public Engine::ITriggerEnter2DHandler {
public:
    using TriggeredHandler = std::function<void()>;

    // Nothing removes a handler, so what it captures must stay valid as long as contacts can
    // arrive; one added twice runs twice.
    void AddOnTriggered(TriggeredHandler handler) { _onTriggered.push_back(std::move(handler)); }
    void OnTriggerEnter2D(Engine::Collider2D&) override;

private:
    std::vector<TriggeredHandler> _onTriggered;
};

}  // namespace Quillbarrow::Handlers
