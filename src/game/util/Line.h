#pragma once

#include <cmath>

#include "engine/Geometry.h"

namespace game {

/// A straight line through two distinct points.
class Line {
public:
    constexpr Line(engine::Point start, engine::Point end) : _start(start), _end(end) {}

    constexpr float startX() const { return _start.x; }
    constexpr float startY() const { return _start.y; }
    constexpr engine::Point startPoint() const { return _start; }
    constexpr engine::Point endPoint() const { return _end; }
    /// End minus start; not normalised.
    constexpr engine::Point unit() const { return {_end.x - _start.x, _end.y - _start.y}; }
    /// The slope; infinite for a vertical line.
    float m() const { return unit().x == 0 ? std::copysign(INFINITY, unit().y) : unit().y / unit().x; }

    /// From the point to the endless line.
    float getDistance(engine::Point point) const {
        const engine::Point along = unit();
        return std::abs(along.x * (_start.y - point.y) - (_start.x - point.x) * along.y) / std::hypot(along.x, along.y);
    }

private:
    engine::Point _start;
    engine::Point _end;
};

}  // namespace game
