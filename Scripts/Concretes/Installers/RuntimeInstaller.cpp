#include "Scripts/Concretes/Installers/RuntimeInstaller.h"

#include "Engine/Di/Container.h"
#include "Engine/Ecs/World.h"
#include "Engine/Storage/Preferences.h"

namespace Quillbarrow::Installers {

void RuntimeInstaller::InstallBindings(Engine::Container& container) {
    container.BindRuntimeServices();
    container.BindRuntimeModule<Engine::Preferences>();
    container.BindRuntimeModule<Engine::Ecs::World>();
}

}  // namespace Quillbarrow::Installers
