#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Ecs/SystemBase.h"
#include "Engine/Ecs/SystemPlacement.h"

namespace Quillbarrow::Engine::Ecs {

// A system that updates its members (systems and nested groups) in an order resolved once from
// their placements: first-placed members, then the rest, then last-placed ones, each tier
// honouring every before/after constraint and otherwise keeping registration order.
class ComponentSystemGroup : public SystemBase {
public:
    struct Member {
        SystemBase* system;
        std::type_index type;
        const SystemPlacement* placement;
    };

    void AddMember(Member member) { _members.push_back(member); }
    // Resolves the order; logs a cycle or a constraint that names a stranger. Returns false on
    // a cycle, whose members then keep registration order after the rest.
    bool SortMembers();
    [[nodiscard]] std::vector<std::string> MemberNames() const;
    [[nodiscard]] const std::vector<Member>& Members() const { return _members; }

protected:
    void OnUpdate() override;

private:
    std::vector<Member> _members;
};

}  // namespace Quillbarrow::Engine::Ecs
