#pragma once

#include <random>

#include "platform/Types.h"

namespace support {
class FakePlatform;
}

namespace soak {

/// Makes the outside world fail at random moments: the game link is cut, stalled or cut into small pieces, and
/// downloads and writes to the storage folder fail for a while. Each kind mends itself after a time.
class Trouble {
public:
    Trouble(support::FakePlatform& platform, std::uint64_t seed) : _platform(platform), _random(seed) {}
    ~Trouble();

    /// Called now and then; `span` is the time since the last call. Mends what is due and may start a fault.
    void step(platform::Milliseconds span);
    /// Mends everything at once.
    void mendAll();

    /// Faults started so far.
    int count() const { return _count; }
    /// Whether the link has been whole, with nothing under way that could hold a position back, since this long.
    bool quietFor(platform::Milliseconds span) const;

private:
    enum Kind { CUT, STALL, FRAGMENT, DOWNLOADS, WRITES, KINDS };

    void start(Kind kind);
    void mend(Kind kind);

    support::FakePlatform& _platform;
    std::mt19937_64 _random;
    /// When each kind of fault ends; 0 while it is not under way.
    platform::Milliseconds _until[KINDS] = {};
    platform::Milliseconds _lastFault = -1e9;
    int _count = 0;
};

}  // namespace soak
