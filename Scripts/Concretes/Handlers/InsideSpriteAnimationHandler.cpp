/*
 * Squashes and stretches the object on each trigger contact, then returns it to the scale recorded
 * in Start.
 */
#include "Scripts/Concretes/Handlers/InsideSpriteAnimationHandler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"

namespace Quillbarrow::Handlers {

void InsideSpriteAnimationHandler::Start() {
    _startScale = GetTransform().LocalScale();
}

void InsideSpriteAnimationHandler::SetEnableDisableCollider(bool enabled) {
    if (_collider2D) {
        _collider2D->SetEnabled(enabled);
    }
}

void InsideSpriteAnimationHandler::OnTriggerEnter2D(Engine::Collider2D&) {
    // A contact during a running sequence replaces it, so two never drive the scale at once. The
    // steps use _startScale, not the current scale, so repeated hits do not add up.
    _sequence.Kill();
    Engine::Transform& transform = GetTransform();
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::Tweens::Scale(transform, _startScale * SquashScale, StepSeconds))
        .Append(Engine::Tweens::Scale(transform, _startScale * StretchScale, StepSeconds))
        .Append(Engine::Tweens::Scale(transform, _startScale, StepSeconds));
    // Ends the sequence with the component, whose transform it changes.
    _sequence.BindTo(Lifetime());
}

}  // namespace Quillbarrow::Handlers
