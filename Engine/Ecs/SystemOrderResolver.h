#pragma once

#include <string>
#include <vector>

namespace Quillbarrow::Engine::Ecs {

// Turns members with ordering constraints into one total order. Tiers (first, normal, last)
// come in that order; within the rules, registration order breaks ties, so the result is the
// same on every run.
class SystemOrderResolver {
public:
    struct Node {
        std::string name;
        int tier = 1;                          // 0 first, 1 normal, 2 last
        std::vector<std::size_t> mustPrecede;  // indices of members that must come after it
    };
    struct Result {
        std::vector<std::size_t> order;
        std::vector<std::string> cycle;  // empty when the constraints hold
    };

    [[nodiscard]] static Result Resolve(const std::vector<Node>& nodes);

private:
    [[nodiscard]] static std::vector<std::string> FindCycle(
        const std::vector<Node>& nodes, const std::vector<std::vector<std::size_t>>& edges,
        const std::vector<bool>& placed);
};

}  // namespace Quillbarrow::Engine::Ecs
