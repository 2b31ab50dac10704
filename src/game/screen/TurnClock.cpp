/*
 * Counts a turn down once a second and reports each step, even at 0, unless paused.
 */
#include "game/screen/TurnClock.h"

#include "engine/Timers.h"

namespace game {

void TurnClock::start(int seconds) {
    _seconds = seconds;
    _timer = engine::every(1000, [this] {
        if (_paused) return;
        if (_seconds > 0) --_seconds;
        _onTick();
    });
}

}  // namespace game
