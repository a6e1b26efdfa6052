/*
 * Publishes the runtime's own objects to the container, the common services in one call and the
 * preferences store, battle world and audio module one by one.
 */
#include "Scripts/Concretes/Installers/RuntimeInstaller.h"

#include "Engine/Audio/AudioModule.h"
#include "Engine/Di/Container.h"
#include "Engine/Ecs/World.h"
#include "Engine/Storage/Preferences.h"

namespace Quillbarrow::Installers {

void RuntimeInstaller::InstallBindings(Engine::Container& container) {
    container.BindRuntimeServices();
    container.BindRuntimeModule<Engine::Preferences>();
    container.BindRuntimeModule<Engine::Ecs::World>();
    container.BindRuntimeModule<Engine::AudioModule>();
}

}  // namespace Quillbarrow::Installers
