#pragma once

#include <map>

#include "platform/CallQueue.h"
#include "platform/Clock.h"

namespace support {

/// Virtual time, and the calls that wait for it. `FakePlatform::advance` moves it.
class FakeClock final : public platform::Clock {
public:
    static constexpr platform::Milliseconds NEVER = 1e300;

    platform::Milliseconds now() const override { return _now; }
    std::int64_t unixMilliseconds() const override { return unixStart + static_cast<std::int64_t>(_now); }

    /// Calls back from the frame loop once the delay has passed; calls due together keep their order.
    platform::Handle after(platform::Milliseconds delay, std::function<void()> call);

    platform::Milliseconds nextCall() const { return _calls.empty() ? NEVER : _calls.begin()->first; }
    void moveTo(platform::Milliseconds moment);
    /// Makes the earliest calls if they are due, and answers whether they were.
    bool runDueCalls();

    /// The calendar time at which `now` was 0.
    std::int64_t unixStart = 1'700'000'000'000;

private:
    platform::Milliseconds _now = 0;
    std::map<platform::Milliseconds, platform::CallQueue> _calls;
};

}  // namespace support
