#pragma once

#include <functional>

#include "platform/Handle.h"

namespace game {

/// Counts whole seconds down to 0. It stops when it is destroyed; its callbacks may stop or restart it.
class Countdown {
public:
    Countdown() = default;
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    /// `show` gets the seconds left, at once and then every second down to 0; `ended` follows the tick that
    /// reaches 0. A count that starts at 0 or below shows 0 and ends a second later.
    void start(int seconds, std::function<void(int secondsLeft)> show, std::function<void()> ended = {});
    void stop() { _timer.reset(); }

    bool isRunning() const { return static_cast<bool>(_timer); }
    int secondsLeft() const { return _secondsLeft; }

private:
    int _secondsLeft = 0;
    platform::Handle _timer;
};

}  // namespace game
