#pragma once

#include <functional>

#include "engine/Timers.h"

namespace game {

/// Asks the server again four seconds after an answer. Answers that come meanwhile don't put that off.
class RefreshTimer {
public:
    explicit RefreshTimer(std::function<void()> ask) : _ask(std::move(ask)) {}
    RefreshTimer(const RefreshTimer&) = delete;
    RefreshTimer& operator=(const RefreshTimer&) = delete;

    void start() {
        if (_timer) return;
        _timer = engine::after(DELAY, [this] {
            stop();
            _ask();
        });
    }
    void stop() { _timer.reset(); }

private:
    static constexpr engine::Milliseconds DELAY = 4000;

    std::function<void()> _ask;
    platform::Handle _timer;
};

}  // namespace game
