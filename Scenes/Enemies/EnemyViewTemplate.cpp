/*
 * Describes how one pooled enemy view is put together, as a function that gets the root object
 * along with its visual controller and adds the parts.
 */
#include "Scenes/Enemies/EnemyViewTemplate.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"

namespace Quillbarrow::Scenes::Enemies {

namespace {
constexpr float BodySize = 1.1f;
constexpr float BarHeight = 0.11f;
constexpr float BarScale = 0.26f;  // the bar's full length of 3 shows as 0.78 world units
}  // namespace

Managers::PoolManager::Template EnemyViewTemplate::Make() {
    return Managers::PoolManager::Template::Of<Controllers::EnemyVisualController>(
        "EnemyVisual", [](Engine::GameObject& root, Controllers::EnemyVisualController& view) {
            auto& body = root.AddComponent<Engine::SpriteRenderer>();
            body.SetSize({BodySize, BodySize});
            auto& animator = root.AddComponent<Engine::Animator>();
            Engine::GameObject& bar = root.CreateChild("HealthBar");
            // The x of -0.39 is half the shown length of 0.78, so a bar that starts at its own
            // origin is centred over the body; a new BarScale needs a new x.
            bar.GetTransform().SetLocalPosition({-0.39f, BodySize + 0.05f, 0.0f});
            bar.GetTransform().SetLocalScale({BarScale, 1.0f, 1.0f});
            auto& barRenderer = bar.AddComponent<Engine::SpriteRenderer>();
            barRenderer.SetSize({Controllers::EnemyHealthBarController::FullLength, BarHeight});
            bar.SetActive(false);
            // Comes last, once the parts exist, as the controller is handed them here.
            view.SetParts(body, animator, bar, barRenderer);
        });
}

}  // namespace Quillbarrow::Scenes::Enemies
