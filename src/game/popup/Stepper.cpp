/*
 * Keeps a number within limits and moves it by a step that a rule derives from the current value.
 */
#include "game/popup/Stepper.h"

#include <algorithm>

namespace game {
namespace {

constexpr int START_TURN_TIME = 60;
constexpr int TURN_TIME_STEP = 2;

// The step depends on the value before the move: 90 rises to 100 and then to 200, but 100 falls by
// 100.
int stakeStep(int stake) {
    if (stake < 100) return 10;
    if (stake < 1000) return 100;
    return stake < 10000 ? 1000 : 10000;
}

}  // namespace

Stepper Stepper::stake(int gold, int min, int max) {
    // The division comes first and drops the remainder: 1234 gives 12 * 10 = 120.
    return {gold / 100 * 10, min, max, stakeStep};
}

Stepper Stepper::turnTime(int min, int max) {
    return {START_TURN_TIME, min, max, [](int) { return TURN_TIME_STEP; }};
}

Stepper::Stepper(int start, int min, int max, StepRule step) : _min(min), _max(max), _step(step) {
    set(start);
}

void Stepper::raise() {
    set(static_cast<long long>(_value) + _step(_value));
}

void Stepper::lower() {
    set(static_cast<long long>(_value) - _step(_value));
}

void Stepper::set(long long value) {
    _value = static_cast<int>(std::min<long long>(std::max<long long>(value, _min), _max));
}

}  // namespace game
