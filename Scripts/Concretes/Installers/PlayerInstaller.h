#pragma once

#include "Engine/Di/Installer.h"

namespace Quillbarrow::Installers {

// Binds the player's input reader and the wallet asset.
class PlayerInstaller final : public Engine::Installer {
public:
    static constexpr const char* PlayerDataContainerPath =
        "PlayerDataContainers/PlayerDataContainer";

    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Quillbarrow::Installers
