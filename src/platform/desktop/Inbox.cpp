/*
 * Collects calls under a mutex but makes them after releasing it, so that a call may itself post.
 */
#include "platform/desktop/Inbox.h"

#include "platform/Guard.h"

namespace platform {

void Inbox::post(std::function<void()> call) {
    const std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
    // One wake is enough, since `deliver()` takes the whole list.
    if (_wake && _calls.size() == 1) _wake();
}

bool Inbox::deliver() {
    std::unique_lock lock(_mutex);
    const auto due = std::exchange(_calls, {});
    lock.unlock();
    for (const auto& call : due) guarded(call);
    return !due.empty();
}

void Inbox::close() {
    const std::lock_guard lock(_mutex);
    _wake = nullptr;
}

}  // namespace platform
