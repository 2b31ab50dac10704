/*
 * Counts from its own construction on the steady clock, which a change of the system's date
 * doesn't move; Unix time comes from the system clock and can jump.
 */
#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace platform {

class SystemClock final : public Clock {
public:
    Milliseconds now() const override {
        return std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }
    std::int64_t unixMilliseconds() const override {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace platform
