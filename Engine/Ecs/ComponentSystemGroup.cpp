/*
 * Turns the members' placements into a graph for the order resolver, rearranges the member list by
 * its answer, and updates the members by walking that list. While sorting, nodes and constraints
 * refer to members by their index in the old list, so the list is replaced only after the resolver
 * has answered. A member added after a sort sits at the end and updates last until the next sort.
 */
#include "Engine/Ecs/ComponentSystemGroup.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Ecs/SystemOrderResolver.h"

namespace Quillbarrow::Engine::Ecs {

namespace {
std::string Join(const std::vector<std::string>& names, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i ? separator : "") + names[i];
    }
    return text;
}
}  // namespace

bool ComponentSystemGroup::SortMembers() {
    std::vector<SystemOrderResolver::Node> nodes(_members.size());
    auto indexOf = [&](std::type_index type) {
        auto it = std::find_if(_members.begin(), _members.end(),
                               [&](const Member& member) { return member.type == type; });
        // The member count stands for "not found", as no index reaches it.
        return it == _members.end() ? _members.size()
                                    : static_cast<std::size_t>(it - _members.begin());
    };
    auto link = [&](std::size_t member, std::type_index other, bool before) {
        const std::size_t target = indexOf(other);
        if (target == _members.size()) {
            Log::Warning(_members[member].system->Name() + " is ordered against a system outside " +
                         Name() + "; the constraint is ignored.");
            return;
        }
        // Both kinds of constraint become one kind of edge, kept on the earlier system: if member
        // 2 runs after member 0, nodes[0].mustPrecede gains 2.
        before ? nodes[member].mustPrecede.push_back(target)
               : nodes[target].mustPrecede.push_back(member);
    };
    for (std::size_t i = 0; i < _members.size(); ++i) {
        const SystemPlacement& placement = *_members[i].placement;
        nodes[i].name = _members[i].system->Name();
        // A placement with both flags set counts as first.
        nodes[i].tier = placement.OrderFirst ? 0 : placement.OrderLast ? 2 : 1;
        for (std::type_index other : placement.Before) {
            link(i, other, true);
        }
        for (std::type_index other : placement.After) {
            link(i, other, false);
        }
    }
    const SystemOrderResolver::Result result = SystemOrderResolver::Resolve(nodes);
    std::vector<Member> sorted;
    for (std::size_t index : result.order) {
        sorted.push_back(_members[index]);
    }
    // The order is adopted before the cycle check, so a failed sort still rearranges the members.
    _members = std::move(sorted);
    if (!result.cycle.empty()) {
        Log::Error("System order cycle in " + Name() + ": " + Join(result.cycle, " -> "));
        return false;
    }
    return true;
}

std::vector<std::string> ComponentSystemGroup::MemberNames() const {
    std::vector<std::string> names;
    for (const Member& member : _members) {
        names.push_back(member.system->Name());
    }
    return names;
}

void ComponentSystemGroup::OnUpdate() {
    for (const Member& member : _members) {
        member.system->Update();
    }
}

}  // namespace Quillbarrow::Engine::Ecs
