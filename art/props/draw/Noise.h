#pragma once

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace art::props {

/// A full circle in radians.
inline constexpr double TURN = 2 * std::numbers::pi;

/// Eases from 0 at `from` to 1 at `to`; `from` may be the larger of the two.
inline double smoothStep(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// Random numbers that are the same on every machine, so that the content is too.
class Chance {
public:
    explicit Chance(uint32_t seed) : _state(seed * 7919) {}

    double between(double low, double high);

private:
    uint32_t _state;
};

/// Smooth noise in 0..1 over the unit square, which it tiles. The coarsest of its `octaves` has `columns` x `rows`
/// cells.
double noise(double x, double y, int columns, int rows, int octaves = 1);

/// The distance to the nearest crack of a pebbled surface of `cells` x `cells` that tiles the unit square, in cells.
double pebbles(double x, double y, int cells);

}  // namespace art::props
