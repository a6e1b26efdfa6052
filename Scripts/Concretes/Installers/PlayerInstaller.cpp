/*
 * Ties three player interfaces to their implementations, each in its own way: the reader is
 * constructed over Engine::Resources, the controller is found in the scene, and the data container
 * comes from content.
 */
#include "Scripts/Concretes/Installers/PlayerInstaller.h"

#include "Engine/Di/Container.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Inputs/InputReader.h"
#include "Scripts/Concretes/ScriptableObjects/PlayerDataContainerSO.h"

namespace Quillbarrow::Installers {

void PlayerInstaller::InstallBindings(Engine::Container& container) {
    container.BindNew<Abstracts::Inputs::IInputReader, Inputs::InputReader, Engine::Resources>();
    container.BindFromComponentInHierarchy<Abstracts::Controllers::IPlayerController,
                                           Controllers::PlayerController>();
    // PlayerDataContainerPath must match the asset's place in the content.
    container.BindResource<Abstracts::DataContainers::IPlayerDataContainer,
                           ScriptableObjects::PlayerDataContainerSO>(PlayerDataContainerPath);
}

}  // namespace Quillbarrow::Installers
