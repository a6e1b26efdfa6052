#pragma once

#include "Engine/Di/Installer.h"

namespace Quillbarrow::Installers {

// Binds the scene's services: the managers found in the scene, the save service and its data
// layer (made as soon as installation ends) and the scene switcher. They need the runtime's
// preferences store and scene manager (RuntimeInstaller).
class ManagerInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Quillbarrow::Installers
