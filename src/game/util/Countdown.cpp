/*
 * Shows a count at once, then lowers it on a repeating one-second timer that stops itself at 0.
 */
#include "game/util/Countdown.h"

#include <algorithm>

#include "engine/Timers.h"

namespace game {

void Countdown::start(int seconds, std::function<void(int)> show, std::function<void()> ended) {
    _secondsLeft = std::max(seconds, 0);
    _timer = engine::every(1000, [this, show, ended = std::move(ended)] {
        _secondsLeft = std::max(_secondsLeft - 1, 0);
        if (_secondsLeft > 0) return show(_secondsLeft);
        // Copied first, since `stop` resets the handle that may own this closure.
        const auto showLast = show;
        const auto afterLast = ended;
        stop();
        showLast(0);
        if (afterLast) afterLast();
    });
    show(_secondsLeft);
}

}  // namespace game
