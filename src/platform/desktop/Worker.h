#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/desktop/Inbox.h"

namespace platform {

/// A thread that takes slow work off the frame loop, one job after another. It finishes its jobs before it ends.
class Worker {
public:
    explicit Worker(std::shared_ptr<Inbox> inbox);
    ~Worker();

    void run(std::function<void()> job);

    /// Hands what `job` returns to `done`, from the frame loop. A job that nobody waits for any more is skipped.
    template <typename Result, typename Job>
    Handle compute(Job job, std::function<void(Result)> done) {
        auto [reply, handle] = Reply<Result>::expect(_inbox, std::move(done));
        run([job = std::move(job), reply = std::move(reply)] {
            if (reply.wanted()) reply.send(job());
        });
        return std::move(handle);
    }

private:
    void work();

    std::shared_ptr<Inbox> _inbox;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    bool _ending = false;
    std::thread _thread;
};

}  // namespace platform
