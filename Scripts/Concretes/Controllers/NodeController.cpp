/*
 * Holds one board cell's index, lock state and current card; SetData takes over the layout values
 * and then applies the lock look through SetEnableDisableNode.
 */
#include "Scripts/Concretes/Controllers/NodeController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Controllers {

void NodeController::SetData(const Models::NodeDataModel& model) {
    _isDisabled = model.IsDisabled;
    GetTransform().SetPosition(model.Position);
    _index = model.Index;
    SetEnableDisableNode(model.IsDisabled);
}

void NodeController::SetEnableDisableNode(bool value) {
    if (_collider2D) {
        _collider2D->SetEnabled(!value);
    }
    if (_bodySpriteRenderer) {
        _bodySpriteRenderer->Owner().SetActive(value);
    }
}

// A card already waiting for destruction counts as gone, although CurrentCard still returns it, so
// callers ask here first.
bool NodeController::IsEmpty() const {
    const CardController* card = _cardController.Get();
    return !card || card->Owner().IsDestroyPending();
}

Abstracts::Controllers::ICardController* NodeController::CurrentCard() const {
    return _cardController.Get();
}

// A null or a card of another type makes the cast null, which clears the cell.
void NodeController::SetCurrentCard(Abstracts::Controllers::ICardController* card) {
    _cardController = dynamic_cast<CardController*>(card);
}

void NodeController::HandleOnSuccessPassCard() {
    Engine::Log::Info(Owner().Name() + " can pass soldier data success.");
}

void NodeController::OnDisable() {
    _sequence.Kill();
}

}  // namespace Quillbarrow::Controllers
