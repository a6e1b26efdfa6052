#pragma once

#include "Engine/Di/Installer.h"

namespace Quillbarrow::Installers {

// Binds the runtime's services the game's code uses: time, screen, scenes, resources, the
// preferences store and the battle world. They outlive every scene.
class RuntimeInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Quillbarrow::Installers
