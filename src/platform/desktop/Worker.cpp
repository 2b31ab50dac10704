#include "platform/desktop/Worker.h"

namespace platform {

Worker::Worker(std::shared_ptr<Inbox> inbox) : _inbox(std::move(inbox)), _thread([this] { work(); }) {}

Worker::~Worker() {
    run([this] { _ending = true; });
    _thread.join();
}

void Worker::run(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _changed.notify_one();
}

void Worker::work() {
    while (!_ending) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_jobs.empty(); });
        const auto job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace platform
