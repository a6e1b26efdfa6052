#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Concretes/Enums/ProjectileName.h"

namespace Quillbarrow::Engine {
class Resources;
}

namespace Quillbarrow::ScriptableObjects {

// The authored data of one projectile kind; a soldier or hero card copies its flags into the
// attack event it raises.
class ProjectileDataContainerSO {
public:
    // The asset read from a content file's text; missing or bad fields are reported and defaulted.
    // Its sprite and material resolve through the resources' registry.
    [[nodiscard]] static std::shared_ptr<ProjectileDataContainerSO> LoadResource(
        const std::string& text, const std::string& file, Engine::Resources& resources);

    [[nodiscard]] Enums::ProjectileName ProjectileName() const { return _projectileName; }
    [[nodiscard]] Engine::Sprite Sprite() const { return _sprite; }
    [[nodiscard]] const Engine::Material& LineRendererMaterial() const {
        return _lineRendererMaterial;
    }
    [[nodiscard]] Engine::Color Color() const { return _color; }
    [[nodiscard]] Engine::Color LineRendererColor() const { return _lineRendererColor; }
    [[nodiscard]] float MoveSpeed() const { return _moveSpeed; }
    [[nodiscard]] bool IsFollowTarget() const { return _isFollowTarget; }
    [[nodiscard]] bool IsMoveDirect() const { return _isMoveDirect; }
    [[nodiscard]] bool IsMoveBumerang() const { return _isMoveBumerang; }
    [[nodiscard]] bool IsMoveForward() const { return _isMoveForward; }
    [[nodiscard]] bool IsOnlyOneTarget() const { return _isOnlyOneTarget; }
    [[nodiscard]] bool IsContinueToAttack() const { return _isContinueToAttack; }
    [[nodiscard]] bool IsExplosive() const { return _isExplosive; }
    [[nodiscard]] bool IsOneShot() const { return _isOneShot; }

private:
    Enums::ProjectileName _projectileName = Enums::ProjectileName::None;
    Engine::Sprite _sprite;
    Engine::Material _lineRendererMaterial = Engine::ContentKind<Engine::Material>::Placeholder();
    Engine::Color _color;
    Engine::Color _lineRendererColor;
    float _moveSpeed = 0.0f;
    bool _isFollowTarget = false;
    bool _isMoveDirect = false;
    bool _isMoveBumerang = false;
    bool _isMoveForward = false;
    bool _isOnlyOneTarget = false;
    bool _isContinueToAttack = false;
    bool _isExplosive = false;
    bool _isOneShot = false;
};

}  // namespace Quillbarrow::ScriptableObjects
