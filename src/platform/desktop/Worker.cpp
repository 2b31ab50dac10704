#include "platform/desktop/Worker.h"

#include <algorithm>

namespace platform {

Worker::Worker(std::shared_ptr<Inbox> inbox, unsigned threads) : _inbox(std::move(inbox)) {
    for (unsigned i = 0; i < std::max(threads, 1U); ++i) _threads.emplace_back([this] { work(); });
}

Worker::~Worker() {
    {
        const std::lock_guard lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

unsigned Worker::spareCores(unsigned most) {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1U, 1U, std::max(most, 1U));
}

void Worker::run(std::function<void()> job) {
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
        if (_jobs.empty()) return;
        const auto job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace platform
