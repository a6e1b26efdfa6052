/*
 * Reads one projectile kind's look, speed and behaviour flags from content text. LoadResource does
 * it in a single pass, giving each plain value its own default, while the sprite and material are
 * looked up by name through the shared resources.
 */
#include "Scripts/Concretes/ScriptableObjects/ProjectileDataContainerSO.h"

#include "Engine/Core/Resources.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::ScriptableObjects {

std::shared_ptr<ProjectileDataContainerSO> ProjectileDataContainerSO::LoadResource(
    const std::string& text, const std::string& file, Engine::Resources& resources) {
    const auto content = Helpers::ContentReader::Parse(text, file);
    auto asset = std::make_shared<ProjectileDataContainerSO>();
    asset->_projectileName = content.Enum("_projectileName", Enums::ProjectileName::None);
    asset->_sprite = resources.Names().Resolve<Engine::Sprite>(content, "_sprite");
    asset->_lineRendererMaterial =
        resources.Names().Resolve<Engine::Material>(content, "_lineRendererMaterial");
    asset->_color = content.Color("_color", Engine::Color::White());
    asset->_lineRendererColor = content.Color("_lineRendererColor", Engine::Color::White());
    asset->_moveSpeed = content.Float("_moveSpeed", 5.0f);
    // Zero is replaced as well as negative speeds, so both 0 and -2 become 5.
    if (asset->_moveSpeed <= 0.0f) {
        content.Warn("_moveSpeed", "must be above 0; using 5.");
        asset->_moveSpeed = 5.0f;
    }
    // Each flag is read on its own and none excludes another: a file that sets both _isMoveDirect
    // and _isMoveForward gets both. A new flag should default to false like these, so existing
    // content keeps its behaviour.
    asset->_isFollowTarget = content.Bool("_isFollowTarget", false);
    asset->_isMoveDirect = content.Bool("_isMoveDirect", false);
    asset->_isMoveBumerang = content.Bool("_isMoveBumerang", false);
    asset->_isMoveForward = content.Bool("_isMoveForward", false);
    asset->_isOnlyOneTarget = content.Bool("_isOnlyOneTarget", false);
    asset->_isContinueToAttack = content.Bool("_isContinueToAttack", false);
    asset->_isExplosive = content.Bool("_isExplosive", false);
    asset->_isOneShot = content.Bool("_isOneShot", false);
    return asset;
}

}  // namespace Quillbarrow::ScriptableObjects
