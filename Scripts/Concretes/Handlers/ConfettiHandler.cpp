/*
 * Plays the emitters found at each enable, so one added to the children later joins at the next
 * enable.
 */
#include "Scripts/Concretes/Handlers/ConfettiHandler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Ui/UiParticleEmitter.h"

namespace Quillbarrow::Handlers {

void ConfettiHandler::OnEnable() {
    for (Engine::UiParticleEmitter* emitter :
         Owner().GetComponentsInChildren<Engine::UiParticleEmitter>()) {
        emitter->Play();
    }
}

}  // namespace Quillbarrow::Handlers
