#pragma once

#include <functional>

#include "platform/Handle.h"

namespace game {

/// The seconds left of a turn. It stays at 0 once there: what follows is the server's decision.
class TurnClock {
public:
    /// `onTick` runs once a second while the clock runs and is not paused, after the seconds have dropped.
    explicit TurnClock(std::function<void()> onTick) : _onTick(std::move(onTick)) {}

    int seconds() const { return _seconds; }
    bool isRunning() const { return static_cast<bool>(_timer); }

    void start(int seconds);
    /// The seconds keep their value.
    void stop() { _timer.reset(); }
    /// A pause outlasts `start` and `stop`.
    void setPaused(bool paused) { _paused = paused; }

private:
    std::function<void()> _onTick;
    int _seconds = 0;
    bool _paused = false;
    platform::Handle _timer;
};

}  // namespace game
