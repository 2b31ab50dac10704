/*
 * Keeps pending work in a map sorted by due time and then by order of adding, and runs it only
 * inside advance().
 */
#include "standin/server/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/Guard.h"

namespace standin {

platform::Handle Scheduler::after(Milliseconds delay, std::function<void()> work) {
    // The weak pointer lets a handle outlive the scheduler.
    return platform::Handle([queue = std::weak_ptr(_queue), key = add(delay, std::move(work))] {
        if (const auto pending = queue.lock()) pending->erase(key);
    });
}

void Scheduler::post(Milliseconds delay, std::function<void()> work) {
    add(delay, std::move(work));
}

void Scheduler::advance(Milliseconds time) {
    const Milliseconds end = _now + time;
    while (!_queue->empty() && _queue->begin()->first.first <= end) {
        // Taken out of the queue before it runs, so the work can itself add or cancel entries. As
        // _now is the due time, a follow-up due by `end` still runs in this call.
        const auto due = _queue->extract(_queue->begin());
        _now = due.key().first;
        platform::guarded(due.mapped());
    }
    _now = end;
}

int Scheduler::secondsUntil(Milliseconds moment) const {
    return static_cast<int>(std::ceil(std::max<Milliseconds>(moment - _now, 0) / 1000));
}

Scheduler::Key Scheduler::add(Milliseconds delay, std::function<void()> work) {
    const Key key{_now + delay, ++_added};
    _queue->emplace(key, std::move(work));
    return key;
}

}  // namespace standin
