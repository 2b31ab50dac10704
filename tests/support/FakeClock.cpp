/*
 * Files waiting calls under the moment they are due and runs them one moment at a time.
 */
#include "support/FakeClock.h"

#include <algorithm>

namespace support {

platform::Handle FakeClock::after(platform::Milliseconds delay, std::function<void()> call) {
    return _calls[_now + std::max(delay, 0.0)].post(std::move(call));
}

void FakeClock::moveTo(platform::Milliseconds moment) {
    _now = std::max(_now, moment);
}

bool FakeClock::runDueCalls() {
    if (nextCall() > _now) return false;
    // The batch leaves the map before it runs, so a call posted for the same moment starts a new
    // batch.
    _calls.extract(_calls.begin()).mapped().run();
    return true;
}

}  // namespace support
