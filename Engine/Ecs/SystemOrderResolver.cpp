/*
 * Orders the nodes by placing, again and again, the lowest index that has no unplaced predecessor
 * left. If none qualifies while nodes remain, FindCycle names one cycle among them and the
 * leftovers follow in index order, so the result still holds each index once. Indices in
 * mustPrecede must be below the node count, as they are used unchecked.
 */
#include "Engine/Ecs/SystemOrderResolver.h"

#include <functional>

namespace Quillbarrow::Engine::Ecs {

SystemOrderResolver::Result SystemOrderResolver::Resolve(const std::vector<Node>& nodes) {
    const std::size_t count = nodes.size();
    std::vector<std::vector<std::size_t>> edges(count);
    std::vector<int> incoming(count, 0);
    // A constraint that agrees with the tiers adds the same edge twice; each copy is counted here
    // and taken off again on placement, so duplicates do no harm.
    auto addEdge = [&](std::size_t from, std::size_t to) {
        edges[from].push_back(to);
        ++incoming[to];
    };
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t after : nodes[i].mustPrecede) {
            addEdge(i, after);
        }
        // Tiers as constraints too, so a constraint against them shows up as a cycle.
        for (std::size_t j = 0; j < count; ++j) {
            if (nodes[i].tier < nodes[j].tier) {
                addEdge(i, j);
            }
        }
    }
    Result result;
    std::vector<bool> placed(count, false);
    while (result.order.size() < count) {
        // The scan restarts at index 0 for each pick. With tiers 1, 0, 1 and node 2 preceding node
        // 0, the order becomes 1, 2, 0.
        std::size_t next = count;
        for (std::size_t i = 0; i < count && next == count; ++i) {
            if (!placed[i] && incoming[i] == 0) {
                next = i;
            }
        }
        if (next == count) {
            break;
        }
        placed[next] = true;
        result.order.push_back(next);
        for (std::size_t to : edges[next]) {
            --incoming[to];
        }
    }
    if (result.order.size() < count) {
        result.cycle = FindCycle(nodes, edges, placed);
        for (std::size_t i = 0; i < count; ++i) {
            if (!placed[i]) {
                result.order.push_back(i);
            }
        }
    }
    return result;
}

std::vector<std::string> SystemOrderResolver::FindCycle(
    const std::vector<Node>& nodes, const std::vector<std::vector<std::size_t>>& edges,
    const std::vector<bool>& placed) {
    // Every unplaced node has an unplaced predecessor, so walking predecessors must revisit one.
    std::vector<std::vector<std::size_t>> predecessors(nodes.size());
    for (std::size_t from = 0; from < edges.size(); ++from) {
        for (std::size_t to : edges[from]) {
            if (!placed[from]) {
                predecessors[to].push_back(from);
            }
        }
    }
    std::vector<int> seenAt(nodes.size(), -1);
    std::vector<std::size_t> path;
    std::size_t current = 0;
    // Needs at least one unplaced node; Resolve calls this only then.
    while (placed[current]) {
        ++current;
    }
    while (seenAt[current] < 0) {
        seenAt[current] = static_cast<int>(path.size());
        path.push_back(current);
        current = predecessors[current].front();
    }
    // The path runs against the edges; read it backwards to name the cycle in running order.
    std::vector<std::string> cycle;
    // Nodes walked before the repeated one merely lead into the cycle and are left out. For a path
    // 0, 2, 1 that returns to 2, the names are those of 1, 2 and again 1.
    for (std::size_t i = path.size(); i-- > static_cast<std::size_t>(seenAt[current]);) {
        cycle.push_back(nodes[path[i]].name);
    }
    cycle.push_back(cycle.front());
    return cycle;
}

}  // namespace Quillbarrow::Engine::Ecs
