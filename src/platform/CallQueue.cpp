/*
 * Keeps posted calls until run() makes them; the handle has only a weak reference, and cancels by
 * emptying the function in its slot.
 */
#include "platform/CallQueue.h"

#include "platform/Guard.h"

namespace platform {

Handle CallQueue::post(std::function<void()> call) {
    _calls.push_back(std::make_shared<std::function<void()>>(std::move(call)));
    if (_wake) _wake();
    return Handle([weak = std::weak_ptr(_calls.back())] {
        if (const auto waiting = weak.lock()) std::exchange(*waiting, nullptr);
    });
}

bool CallQueue::run() {
    // Calls posted during the loop land in the fresh list and wait for the next run.
    const auto due = std::exchange(_calls, {});
    for (const auto& waiting : due) {
        if (const auto call = std::exchange(*waiting, nullptr)) guarded(call);
    }
    return !due.empty();
}

}  // namespace platform
