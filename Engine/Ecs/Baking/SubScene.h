#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Ecs/Baking/BakerRegistry.h"
#include "Engine/Ecs/Entity.h"
#include "Engine/Math/RandomSource.h"

namespace Quillbarrow::Engine::Ecs {

// Puts the authored objects below it into the default world when its scene loads, and takes
// those entities out again when it is destroyed with the scene. The random source defaults to
// the engine's global one.
class SubScene final : public Component {
public:
    explicit SubScene(std::shared_ptr<const BakerRegistry> bakers, IRandomSource* random = nullptr)
        : _bakers(std::move(bakers)), _random(random) {}

    [[nodiscard]] const std::vector<Entity>& BakedEntities() const { return _baked; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const BakerRegistry> _bakers;
    IRandomSource* _random;
    std::vector<Entity> _baked;
};

}  // namespace Quillbarrow::Engine::Ecs
