/*
 * Runs queued jobs on a fixed set of threads. `run` adds to the queue under the mutex and wakes
 * one thread; each thread loops in `work`, taking the oldest job.
 */
#include "platform/desktop/Worker.h"

#include <algorithm>
#include <system_error>

namespace platform {

Worker::Worker(std::shared_ptr<Inbox> inbox, unsigned threads, const ThreadStarter& start) : _inbox(std::move(inbox)) {
    const unsigned wanted = std::max(threads, 1U);
    // Room for all first, so that a thread once started is always held.
    _threads.reserve(wanted);
    try {
        while (_threads.size() < wanted) _threads.push_back(start([this] { work(); }));
    } catch (const std::system_error&) {
        // The threads already running are enough to work on.
    }
}

Worker::~Worker() {
    {
        const std::lock_guard lock(_mutex);
        // Set under the mutex, so that no thread can miss it between testing the condition and
        // falling asleep.
        _ending = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

unsigned Worker::spareCores(unsigned most) {
    const unsigned cores = std::thread::hardware_concurrency();
    // With 8 cores and a `most` of 4 this gives 4; an unknown count, reported as 0, gives 1.
    return std::clamp(cores > 1 ? cores - 1 : 1U, 1U, std::max(most, 1U));
}

void Worker::run(std::function<void()> job) {
    if (_threads.empty()) return job();
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_one();
}

void Worker::work() {
    for (;;) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _ending || !_jobs.empty(); });
        // Empty here means that the end has come; until then the remaining jobs are still taken.
        if (_jobs.empty()) return;
        const auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Other threads can take jobs, and this job can call `run`, while it works.
        lock.unlock();
        job();
    }
}

}  // namespace platform
