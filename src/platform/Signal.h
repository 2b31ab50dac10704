/*
 * Keeps the listeners in a State shared between the signal and each emission under way, so a
 * listener can destroy the signal without pulling the list from under the loop. The function given
 * to a connection's handle holds its slot weakly and only marks it disconnected. Marked slots are
 * skipped by emissions and erased later, by a connect or at the end of an emission.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"

namespace platform {

/// An event with any number of listeners. A listener may connect, disconnect or destroy the signal
/// itself while it is being called; those connected meanwhile hear the next emission. Emitting allocates nothing.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        if (_state) _state->destroyed = true;
    }

    Handle connect(std::function<void(Args...)> listener) {
        if (!_state) _state = std::make_shared<State>();
        _state->sweep();
        auto slot = std::make_shared<Slot>(Slot{std::move(listener)});
        _state->slots.push_back(slot);
        return Handle([weak = std::weak_ptr<Slot>(slot)] {
            if (auto held = weak.lock()) held->connected = false;
        });
    }

    void emit(Args... args) const {
        if (!_state) return;
        const Emission emission(_state);
        State& state = *emission.state;
        // The count is fixed before the first call, so slots that a listener appends wait for the
        // next emission. Access by index survives the vector moving its storage as it grows.
        for (size_t i = 0, count = state.slots.size(); i < count && !state.destroyed; ++i) {
            if (Slot& slot = *state.slots[i]; slot.connected) slot.listener(args...);
        }
    }

    bool hasListeners() const {
        if (!_state) return false;
        for (const auto& slot : _state->slots) {
            if (slot->connected) return true;
        }
        return false;
    }

private:
    struct Slot {
        std::function<void(Args...)> listener;
        bool connected = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int emissions = 0;
        bool destroyed = false;

        void sweep() {
            // Erasing during an emission would shift the slots under its index, so with nested
            // emissions only the last one to end sweeps.
            if (emissions == 0) std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
        }
    };
    struct Emission {
        explicit Emission(std::shared_ptr<State> emitting) : state(std::move(emitting)) { ++state->emissions; }
        ~Emission() {
            --state->emissions;
            state->sweep();
        }
        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> _state;
};

}  // namespace platform
