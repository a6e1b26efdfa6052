#include "Scripts/Concretes/Handlers/CardTriggerPhysicsHandler.h"

namespace Quillbarrow::Handlers {

void CardTriggerPhysicsHandler::OnTriggerEnter2D(Engine::Collider2D&) {
    // A copy: a handler may add another while it runs.
    const std::vector<TriggeredHandler> handlers = _onTriggered;
    for (const TriggeredHandler& handler : handlers) {
        handler();
    }
}

}  // namespace Quillbarrow::Handlers
