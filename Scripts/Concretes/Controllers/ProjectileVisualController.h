#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Float3.h"
#include "Engine/Math/Int2.h"
#include "Scripts/Concretes/DataAccessLayers/PoolObject.h"

namespace Quillbarrow::Controllers {

// The pooled view of one projectile, moved to its entity every frame.
class ProjectileVisualController : public DataAccessLayers::PoolObject {
public:
    void SetPosition(Engine::Float3 newPosition, Engine::Int2 index) {
        _transform->SetPosition(newPosition);
        _index = index;
    }
    [[nodiscard]] Engine::Int2 Index() const { return _index; }

protected:
    void Awake() override { _transform = &GetTransform(); }

private:
    Engine::Transform* _transform = nullptr;  // this object's own, which lives as long as it
    Engine::Int2 _index{};
};

}  // namespace Quillbarrow::Controllers
