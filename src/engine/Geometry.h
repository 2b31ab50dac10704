#pragma once

#include "platform/Types.h"

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
    float length() const;
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point origin() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const Rect& r) const {
        return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom();
    }
    bool operator==(const Rect&) const = default;
};

constexpr float PI = 3.14159265358979F;

/// An affine map of the plane: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales and turns (radians, clockwise) about `pivot`, then puts the pivot at `position`.
    static Matrix placing(Point position, Point scale, float rotation, Point pivot = {});

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle round the mapped `rect`.
    Rect mapRect(const Rect& rect) const;
    /// The map that applies `inner` first and then this one.
    Matrix operator*(const Matrix& inner) const;
    /// A map that flattens the plane has no inverse: the result then maps every point to "not a number".
    Matrix inverted() const;
    /// The larger of the factors by which the two axes grow.
    float magnification() const;
    bool isUpright() const { return b == 0 && c == 0; }
    bool operator==(const Matrix&) const = default;
};

/// The area that both share; empty when there is none.
Rect intersection(const Rect& first, const Rect& second);
/// The smallest rectangle round both. A rectangle without width and height counts for nothing.
Rect enclosure(const Rect& first, const Rect& second);
/// `rect` with `margin` added on all four sides.
Rect inflated(const Rect& rect, float margin);
/// `rect` with each side moved to the nearest edge between pixels.
platform::PixelRect nearestPixels(const Rect& rect);
Rect toRect(const platform::PixelRect& pixels);

}  // namespace engine
