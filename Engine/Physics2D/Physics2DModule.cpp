/*
 * Keeps a list of registered colliders through references that can tell when their target is gone.
 * Point queries and trigger checks both start from Live, which passes over dead, dying and
 * inactive colliders. A trigger check gathers the current contacts, compares them with those kept
 * from the last check, stores the new set and only then runs callbacks, since a callback may
 * destroy objects.
 */
#include "Engine/Physics2D/Physics2DModule.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics2D/ITriggerEnter2DHandler.h"

namespace Quillbarrow::Engine {

Physics2DModule* Physics2DModule::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<Physics2DModule>() : nullptr;
}

void Physics2DModule::Register(Collider2D& collider) {
    const bool known =
        std::any_of(_colliders.begin(), _colliders.end(),
                    [&](const Ref<Collider2D>& ref) { return ref.Get() == &collider; });
    // A collider already listed keeps its place, so registering twice neither duplicates it nor
    // changes the order that settles ties in depth.
    if (!known) {
        _colliders.emplace_back(collider);
    }
}

void Physics2DModule::Unregister(const Collider2D& collider) {
    // Entries whose collider has died go too, so they do not pile up.
    std::erase_if(_colliders,
                  [&](const Ref<Collider2D>& ref) { return !ref.IsAlive() || ref.Is(&collider); });
}

std::vector<Collider2D*> Physics2DModule::Live() const {
    std::vector<Collider2D*> live;
    for (const Ref<Collider2D>& ref : _colliders) {
        Collider2D* collider = ref.Get();
        if (collider && !collider->IsDestroyPending() && collider->IsActiveAndEnabled()) {
            live.push_back(collider);
        }
    }
    return live;
}

std::vector<Collider2D*> Physics2DModule::OverlapPointAll(Float2 point, LayerMask mask) const {
    std::vector<std::pair<float, Collider2D*>> hits;
    for (Collider2D* collider : Live()) {
        if (!mask.Contains(collider->Layer())) {
            continue;
        }
        const WorldShape2D shape = collider->WorldShape();
        if (Contains(shape, point)) {
            hits.emplace_back(shape.z, collider);
        }
    }
    // The sort must be stable to keep list order between equal depths: depths 2, 1, 1 come out as
    // the second, third, then first collider.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Collider2D*> result;
    for (const auto& hit : hits) {
        result.push_back(hit.second);
    }
    return result;
}

Collider2D* Physics2DModule::OverlapPoint(Float2 point, LayerMask mask) const {
    const std::vector<Collider2D*> hits = OverlapPointAll(point, mask);
    return hits.empty() ? nullptr : hits.front();
}

void Physics2DModule::Tick(FrameStage) {
    CheckTriggers();
}

bool Physics2DModule::WasTouching(const Key& key) const {
    const auto it = _touching.find(key);
    // A dead side means the address belongs to a newer collider: not the same contact.
    return it != _touching.end() && it->second.a.IsAlive() && it->second.b.IsAlive();
}

void Physics2DModule::CheckTriggers() {
    const std::vector<Collider2D*> live = Live();
    std::vector<WorldShape2D> shapes;
    std::vector<Float2> reaches;
    // Shapes and reaches share the index of live, so each is computed once rather than for every
    // pair.
    for (const Collider2D* collider : live) {
        shapes.push_back(collider->WorldShape());
        reaches.push_back(BoundsReach(shapes.back()));
    }
    std::map<Key, Contact> touching;
    std::vector<Contact> entered;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            if (!live[i]->IsTrigger() && !live[j]->IsTrigger()) {
                continue;
            }
            if (!BoundsMeet(shapes[i], reaches[i], shapes[j], reaches[j]) ||
                !Overlaps(shapes[i], shapes[j])) {
                continue;
            }
            // Ordering the addresses gives a pair the same key even when its colliders have
            // swapped places in the list, as happens when one is disabled and enabled again.
            const Key key{std::min(live[i], live[j]), std::max(live[i], live[j])};
            const Contact contact{live[i], live[j]};
            if (!WasTouching(key)) {
                entered.push_back(contact);
            }
            touching.emplace(key, contact);
        }
    }
    // Stored before the callbacks, so a check started from inside one does not report these pairs
    // again. Pairs that have parted drop out, and count as new when they next meet.
    _touching = std::move(touching);
    // A side destroyed by an earlier callback (even if only pending) hears no more.
    auto bothStand = [](const Contact& contact) {
        return contact.a && contact.b && !contact.a->IsDestroyPending() &&
               !contact.b->IsDestroyPending() && !contact.a->Owner().IsDestroyPending() &&
               !contact.b->Owner().IsDestroyPending();
    };
    for (const Contact& contact : entered) {
        if (bothStand(contact)) {
            Notify(*contact.a, *contact.b);
        }
        // Tested again because the first callback may have destroyed either side.
        if (bothStand(contact)) {
            Notify(*contact.b, *contact.a);
        }
    }
}

void Physics2DModule::Notify(Collider2D& self, Collider2D& other) {
    const Ref<Collider2D> otherRef(other);
    GameObject& owner = self.Owner();
    const LifetimeToken ownerAlive = owner.Lifetime();
    // A handler may destroy the owner or change its components, so the token is tested before the
    // owner is touched and the count is read afresh on each step.
    for (std::size_t i = 0; ownerAlive.IsAlive() && i < owner.ComponentCount(); ++i) {
        Component& component = owner.ComponentAt(i);
        auto* handler = component.As<ITriggerEnter2DHandler>();
        // otherRef comes before other.Owner(), which must not be reached once an earlier handler
        // has destroyed the other collider.
        if (handler && component.IsActiveAndEnabled() && !component.IsDestroyPending() &&
            otherRef && !other.Owner().IsDestroyPending()) {
            handler->OnTriggerEnter2D(other);
        }
    }
}

}  // namespace Quillbarrow::Engine
