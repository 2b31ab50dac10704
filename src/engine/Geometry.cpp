/*
 * Does the arithmetic of affine maps and upright rectangles. `placing` builds a map from a
 * position, scale, turn and pivot, `operator*` chains maps, and `inverted` leads back.
 * `nearestPixels` and `toRect` cross between float rectangles and whole pixels.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Point::length() const {
    return std::sqrt(x * x + y * y);
}

Matrix Matrix::placing(Point position, Point scale, float rotation, Point pivot) {
    Matrix m{.a = scale.x, .d = scale.y};
    if (rotation != 0) {
        const float cosine = std::cos(rotation);
        const float sine = std::sin(rotation);
        m = {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y};
    }
    // The shift is what is left after the pivot is scaled and turned, so the pivot lands on
    // `position`: with scale 2, pivot (10, 0) and position (100, 50), tx is 100 - 20 = 80, and x =
    // 10 maps to 100.
    m.tx = position.x - m.a * pivot.x - m.c * pivot.y;
    m.ty = position.y - m.b * pivot.x - m.d * pivot.y;
    return m;
}

Rect Matrix::mapRect(const Rect& rect) const {
    const Point corner = map(rect.origin());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A mirrored or turned edge may run left or up; its negative part then moves the origin. A
    // width of 10 at scale -1 starts at corner.x - 10 and is still 10 wide.
    return {corner.x + std::min(across.x, 0.0F) + std::min(down.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(down.y, 0.0F), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const float determinant = a * d - b * c;
    // Comparisons with NaN are false, so `Rect::contains` rejects any point mapped through a
    // flattened map.
    const float k = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

float Matrix::magnification() const {
    return std::max(Point{a, b}.length(), Point{c, d}.length());
}

Rect intersection(const Rect& first, const Rect& second) {
    const float left = std::max(first.x, second.x);
    const float top = std::max(first.y, second.y);
    const Rect shared{left, top, std::min(first.right(), second.right()) - left,
                      std::min(first.bottom(), second.bottom()) - top};
    // Disjoint input gives a negative size, such as 10 - 20 = -10 for 0 to 10 and 20 to 30, which
    // must not leave here.
    return shared.isEmpty() ? Rect{} : shared;
}

Rect enclosure(const Rect& first, const Rect& second) {
    if (second.size() == Size{}) return first;
    if (first.size() == Size{}) return second;
    const float left = std::min(first.x, second.x);
    const float top = std::min(first.y, second.y);
    return {left, top, std::max(first.right(), second.right()) - left, std::max(first.bottom(), second.bottom()) - top};
}

Rect inflated(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

platform::PixelRect nearestPixels(const Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    // Edges are rounded, not sizes, so rectangles that share an edge still meet: x 0.4 with width
    // 1.2 covers pixels 0 to 2.
    return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

Rect toRect(const platform::PixelRect& pixels) {
    return {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.width),
            static_cast<float>(pixels.height)};
}

}  // namespace engine
