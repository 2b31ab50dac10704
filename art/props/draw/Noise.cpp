/*
 * Makes repeatable noise by hashing the corners of a lattice, so the same input gives the same
 * picture on each run. Corner indices wrap around, which lets the patterns tile over the unit
 * square.
 */
#include "props/draw/Noise.h"

#include <cmath>

namespace art::props {
namespace {

double scramble(uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7feb352dU;
    value = (value ^ (value >> 15)) * 0x846ca68bU;
    return (value ^ (value >> 16)) / 4294967296.0;
}

// Wraps negative indices too: -1 of 8 columns becomes (-1 + 8) % 8 = 7. The lattice size is hashed
// in, so that octaves do not repeat each other.
double latticeValue(int column, int row, int columns, int rows) {
    const auto wrap = [](int index, int count) { return static_cast<uint32_t>((index % count + count) % count); };
    return scramble(wrap(column, columns) * 73856093U ^ wrap(row, rows) * 19349663U ^
                    static_cast<uint32_t>(columns + 31 * rows) * 83492791U);
}

double octave(double x, double y, int columns, int rows) {
    const int column = static_cast<int>(std::floor(x * columns));
    const int row = static_cast<int>(std::floor(y * rows));
    const double across = smoothStep(0, 1, x * columns - column);
    const auto along = [&](int line) {
        const double left = latticeValue(column, line, columns, rows);
        return left + (latticeValue(column + 1, line, columns, rows) - left) * across;
    };
    const double top = along(row);
    return top + (along(row + 1) - top) * smoothStep(0, 1, y * rows - row);
}

}  // namespace

double Chance::between(double low, double high) {
    return low + (high - low) * scramble(++_state);
}

double noise(double x, double y, int columns, int rows, int octaves) {
    double sum = 0;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        const double weight = 1.0 / (1 << i);
        sum += weight * octave(x, y, columns << i, rows << i);
        total += weight;
    }
    return sum / total;
}

// Gives 0 on the border between two cells and more towards their middles. The casts truncate, so x
// and y must not be negative.
double pebbles(double x, double y, int cells) {
    const int homeColumn = static_cast<int>(x * cells);
    const int homeRow = static_cast<int>(y * cells);
    double nearest = 9;
    double second = 9;
    for (int row = homeRow - 1; row <= homeRow + 1; ++row) {
        for (int column = homeColumn - 1; column <= homeColumn + 1; ++column) {
            const double dx = column + latticeValue(column, row, cells, cells) - x * cells;
            const double dy = row + latticeValue(row + 7, column + 3, cells, cells) - y * cells;
            const double distance = std::sqrt(dx * dx + dy * dy);
            // Must come before `nearest` changes: with 0.5 and 0.8 held, a distance of 0.3 moves
            // 0.5 into `second`.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
    }
    return second - nearest;
}

}  // namespace art::props
