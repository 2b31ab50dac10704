#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"

namespace platform {

/// Calls put off to a later turn of the frame loop, so that no result arrives inside the call that asked for it.
class CallQueue {
public:
    /// `wake` is told of every new call, for a loop that may be asleep.
    explicit CallQueue(std::function<void()> wake = {}) : _wake(std::move(wake)) {}

    Handle post(std::function<void()> call);
    /// Makes the calls posted so far, in order and each guarded. Answers whether there were any.
    bool run();
    bool empty() const { return _calls.empty(); }

private:
    std::function<void()> _wake;
    std::vector<std::shared_ptr<std::function<void()>>> _calls;
};

}  // namespace platform
