#pragma once

#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include "platform/desktop/Inbox.h"

namespace platform {

/// Threads that take slow work off the frame loop. With one thread the jobs run one after another, in order;
/// with more they run side by side. It finishes its jobs before it ends. When the system gives fewer threads than
/// asked, it works on those it got; with none, each job runs inside `run`.
class Worker {
public:
    /// Starts a thread, or throws `std::system_error` as `std::thread` does when the system has none to give.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;

    explicit Worker(std::shared_ptr<Inbox> inbox, unsigned threads = 1, const ThreadStarter& start = startThread);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// One thread for each core that the frame loop leaves free, up to `most`, and at least one.
    static unsigned spareCores(unsigned most);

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
    static std::thread startThread(std::function<void()> body) { return std::thread(std::move(body)); }
    void work();

    std::shared_ptr<Inbox> _inbox;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    bool _ending = false;
    std::vector<std::thread> _threads;
};

}  // namespace platform
