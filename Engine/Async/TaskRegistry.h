#pragma once

#include <string>
#include <vector>

namespace Quillbarrow::Engine::internal {

class PromiseBase;

// The tasks a scheduler keeps track of: running tasks bound to an owner (checked for a dead
// owner every tick) and forgotten tasks (held, with the name their failures are logged under,
// until they finish).
class TaskRegistry {
public:
    void Reserve(std::size_t capacity);

    void AddBound(PromiseBase& promise);
    void RemoveBound(PromiseBase& promise) noexcept;
    // Appends the bound tasks whose owner has died.
    void CollectDeadOwners(std::vector<PromiseBase*>& dead) const;

    void Adopt(PromiseBase& promise, std::string name);
    // Ends the scheduler's hold on a forgotten task; returns its name. The caller releases it.
    std::string Disown(PromiseBase& promise) noexcept;
    // Ends every hold, appending the tasks to release.
    void DisownAll(std::vector<PromiseBase*>& released);
    // Bound tasks that outlive the scheduler forget it.
    void DetachAll() noexcept;

    [[nodiscard]] std::size_t AdoptedCount() const noexcept { return _adopted.size(); }

private:
    struct Adopted {
        PromiseBase* promise;
        std::string name;
    };

    std::vector<PromiseBase*> _bound;
    std::vector<Adopted> _adopted;
};

}  // namespace Quillbarrow::Engine::internal
