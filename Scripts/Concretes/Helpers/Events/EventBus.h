#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "Scripts/Abstracts/Events/IEventBinding.h"

namespace Quillbarrow::Helpers::Events {

// The process-wide channel of one event type. A raise calls every registered binding once,
// synchronously, in registration order; a binding registered after a deregistration takes the
// place the most recently deregistered binding left.
//
// Registering or deregistering during a raise of the same type is safe: the raise calls only the
// bindings that were registered when it began and are still registered when their turn comes. A
// binding registered during a raise first hears the next one; one deregistered before its turn is
// not called, and is never touched again, so its owner may destroy it at once. Each registration
// draws a ticket from a rising count, so a raise tells the bindings registered before it began
// from those registered since, even in a slot it has not reached yet.
template <Abstracts::Events::EventType T>
class EventBus {
public:
    using Binding = Abstracts::Events::IEventBinding<T>;

    EventBus() = delete;

    static void Register(Binding& binding) {
        State& state = Bindings();
        if (state.Find(binding) != NotFound) {
            return;
        }
        const Slot slot{&binding, state.nextTicket++};
        if (state.freeSlots.empty()) {
            state.slots.push_back(slot);
            return;
        }
        state.slots[state.freeSlots.back()] = slot;
        state.freeSlots.pop_back();
    }

    static void Deregister(Binding& binding) {
        State& state = Bindings();
        const std::size_t index = state.Find(binding);
        if (index == NotFound) {
            return;
        }
        state.slots[index] = Slot{};
        state.freeSlots.push_back(index);
        if (state.freeSlots.size() == state.slots.size()) {
            state.slots.clear();  // an empty bus starts afresh, in plain registration order
            state.freeSlots.clear();
        }
    }

    static void Raise(T value) {
        const State& state = Bindings();
        const std::uint64_t registeredBefore = state.nextTicket;
        // By index, re-read every step: handlers may register and deregister meanwhile.
        for (std::size_t i = 0; i < state.slots.size(); ++i) {
            const Slot slot = state.slots[i];
            if (slot.binding && slot.ticket < registeredBefore) {
                slot.binding->InvokeAll(value);
            }
        }
    }

private:
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

    struct Slot {
        Binding* binding = nullptr;
        std::uint64_t ticket = 0;  // unique per registration; 0 marks a free slot
    };

    struct State {
        std::vector<Slot> slots;
        std::vector<std::size_t> freeSlots;
        std::uint64_t nextTicket = 1;

        [[nodiscard]] std::size_t Find(const Binding& binding) const {
            auto it = std::find_if(slots.begin(), slots.end(),
                                   [&](const Slot& slot) { return slot.binding == &binding; });
            return it == slots.end() ? NotFound : static_cast<std::size_t>(it - slots.begin());
        }
    };

    // Never destroyed: bindings of static objects may deregister during shutdown.
    static State& Bindings() {
        alignas(State) static unsigned char storage[sizeof(State)];
        static State* const state = ::new (storage) State();
        return *state;
    }
};

}  // namespace Quillbarrow::Helpers::Events
