#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Handle.h"

namespace platform {

/// How other threads reach the frame loop. They share it, so that one which outlives the loop does no harm.
class Inbox {
public:
    /// `wake` interrupts the loop's sleep; it is called on the posting thread.
    explicit Inbox(std::function<void()> wake = {}) : _wake(std::move(wake)) {}

    /// From any thread.
    void post(std::function<void()> call);
    /// From the loop: makes the calls posted so far, each guarded. Answers whether there were any.
    bool deliver();
    /// From the loop, as it ends: `wake` is not called any more.
    void close();

private:
    std::mutex _mutex;
    std::function<void()> _wake;
    std::vector<std::function<void()>> _calls;
};

/// The way back for one result of another thread. The callback belongs to the handle, and so is only ever
/// called and destroyed on the loop's thread.
template <typename Result>
class Reply {
public:
    using Callback = std::function<void(Result)>;

    static std::pair<Reply, Handle> expect(std::shared_ptr<Inbox> inbox, Callback done) {
        auto callback = std::make_shared<Callback>(std::move(done));
        return {Reply(std::move(inbox), callback), Handle([callback] {})};
    }

    bool wanted() const { return !_callback.expired(); }

    void send(Result result) const {
        _inbox->post([weak = _callback, result = std::move(result)]() mutable {
            if (const auto callback = weak.lock()) std::exchange(*callback, nullptr)(std::move(result));
        });
    }

private:
    Reply(std::shared_ptr<Inbox> inbox, std::weak_ptr<Callback> callback)
        : _inbox(std::move(inbox)), _callback(std::move(callback)) {}

    std::shared_ptr<Inbox> _inbox;
    std::weak_ptr<Callback> _callback;
};

}  // namespace platform
