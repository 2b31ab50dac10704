#pragma once

namespace game {

/// A table's stake or turn time, which the player steps up and down within limits.
class Stepper {
public:
    /// Starts at a tenth of the player's gold in whole tens, and steps by 10, 100, 1000 or 10000 as it grows.
    static Stepper stake(int gold, int min, int max);
    /// Starts at a minute and steps by two seconds.
    static Stepper turnTime(int min, int max);

    Stepper() = default;

    int value() const { return _value; }
    void raise();
    void lower();
    /// From now on the value never goes below what it is.
    void setFloorHere() { _min = _value; }

private:
    using StepRule = int (*)(int value);

    Stepper(int start, int min, int max, StepRule step);
    /// Where the limits contradict each other, the upper one holds.
    void set(long long value);

    int _value = 0;
    int _min = 0;
    int _max = 0;
    StepRule _step = [](int) { return 0; };
};

}  // namespace game
