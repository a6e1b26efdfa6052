#pragma once

#include <map>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/RuntimeModule.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/LayerMask.h"

namespace Quillbarrow::Engine {

// Tracks the enabled colliders, answers point queries, and once a frame, after the scene's
// Update (FrameStage::Update), tells trigger colliders which colliders started touching them.
// Add it before scenes load: colliders join it when they are enabled.
class Physics2DModule final : public RuntimeModule {
public:
    // The current runtime's physics module, or null.
    [[nodiscard]] static Physics2DModule* Find();

    void Register(Collider2D& collider);
    void Unregister(const Collider2D& collider);

    // Every collider on a layer of the mask that holds the point, best first: the nearest the
    // camera (smallest world z) first; between equals, the one enabled first.
    [[nodiscard]] std::vector<Collider2D*> OverlapPointAll(Float2 point, LayerMask mask) const;
    // The first of those, or null. A ray cast of zero length at a point is this query.
    [[nodiscard]] Collider2D* OverlapPoint(Float2 point, LayerMask mask) const;

    [[nodiscard]] FrameStages Stages() const override { return {FrameStage::Update}; }
    void Tick(FrameStage stage) override;
    // Finds the pairs that started touching since the last check and notifies both sides.
    void CheckTriggers();

private:
    using Key = std::pair<const Collider2D*, const Collider2D*>;
    struct Contact {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };

    [[nodiscard]] std::vector<Collider2D*> Live() const;
    [[nodiscard]] bool WasTouching(const Key& key) const;
    static void Notify(Collider2D& self, Collider2D& other);

    std::vector<Ref<Collider2D>> _colliders;
    std::map<Key, Contact> _touching;
};

}  // namespace Quillbarrow::Engine
