#pragma once

namespace Quillbarrow::Abstracts::Services {

// Switches scenes through the loading scene as the game state asks.
class IVossaSceneService {
public:
    virtual ~IVossaSceneService() = default;

    // The build index of the active scene: 0 the menu, 1 the battle.
    [[nodiscard]] virtual int SceneIndex() const = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
