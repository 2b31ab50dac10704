/*
 * Shades checkers and their marks point by point from distances to simple shapes. A flat checker
 * is a squashed disc with a visible side: the shader first settles whether a point lies outside,
 * on the face or on the side, and the face gets its normal from the slope of a turned profile. The
 * same outline carries the halos, so glow and hint fit the checker exactly. The checker on its
 * edge is a rounded box with a bent top and shares the polish of the face.
 */
#include "props/board/Checker.h"

#include "props/draw/Noise.h"
#include "props/draw/Space.h"

namespace art::props {
namespace {

constexpr double SIZE = 46;
constexpr double RADIUS = 22.4;
/// The face is seen a little from the front, so it is an ellipse and some of the side shows below it.
constexpr double SQUASH = 0.93;
constexpr double SIDE = 3.8;
constexpr double GROOVE = 0.66;

/// The distance from the checker's axis in radii, at `depth` below its face.
double radiusAt(Point point, double depth) {
    // Depth slides the ellipse down, from 1.9 units above the origin at 0 to 1.9 below at SIDE.
    // Dividing by SQUASH makes it a circle again.
    return std::hypot(point.x, (point.y + SIDE / 2 - depth) / SQUASH) / RADIUS;
}

/// The distance from the outline of face and side together, in units.
double distanceToOutline(Point point) {
    // The clamp picks the nearest ellipse between face and underside. Between their centres the
    // vertical term vanishes, so the flanks are straight.
    return (radiusAt(point, std::clamp(point.y + SIDE / 2, 0.0, SIDE)) - 1) * RADIUS;
}

/// The lathe's cut, in radii: a shallow dish inside a groove and a full bead.
double profile(double radius) {
    if (radius < GROOVE) return 0.16 * radius * radius - 0.035 * smoothStep(GROOVE - 0.08, GROOVE, radius);
    // Spreads the bead over -0.82 at the groove to 0.98 at the rim, nearly a whole half circle;
    // the maximum keeps the root's argument from going negative.
    const double across = (radius - GROOVE) / (1 - GROOVE) * 1.8 - 0.82;
    return 0.13 * std::sqrt(std::max(1 - across * across, 0.0)) - 0.04;
}

Colour polished(Colour colour, const Vector& normal) {
    static const Vector HALFWAY = (LAMP + Vector{0, 0.15, 1}).unit();
    static const Vector BOUNCE = Vector{0.5, 0.62, 0.6}.unit();
    const double mirror = std::max(normal.dot(HALFWAY), 0.0);
    // A sharp highlight, a broad one round it, and light thrown back from the lower right.
    const double gleam = 0.55 * std::pow(mirror, 70) + 0.13 * std::pow(mirror, 12) +
                         0.13 * std::pow(std::max(normal.dot(BOUNCE), 0.0), 10);
    return colour.lit(0.6 + 0.42 * std::max(normal.dot(LAMP), 0.0), gleam);
}

Colour face(const CheckerStyle& style, const Sketch& emblem, Point point) {
    // The lower limit keeps the divisions by `radius` finite, and the upper one keeps the samples
    // below, 0.004 to either side, within the rim.
    const double radius = std::clamp(radiusAt(point, 0), 0.001, 0.995);
    const Point flat{point.x / RADIUS, (point.y + SIDE / 2) / SQUASH / RADIUS};
    const double slope = std::clamp((profile(radius + 0.004) - profile(radius - 0.004)) / 0.008, -2.5, 2.5);
    // The height changes along the radius alone, so the slope is shared between x and y by
    // direction; where the surface rises outwards, the normal leans to the axis.
    const Vector normal = Vector{-slope * flat.x / radius, -slope * flat.y / radius, 1}.unit();

    const double engraving =
        radius < 0.5
            ? emblem.colourAt({(0.5 + flat.x * 1.08) * emblem.width(), (0.5 + flat.y * 1.08) * emblem.height()}).alpha
            : 0;
    // The inlaid ring is centred on radius 0.64: full from 0.62 to 0.66, gone at 0.60 and 0.68.
    const double ring = smoothStep(0.04, 0.02, std::abs(radius - GROOVE + 0.02));
    const Colour body = style.body.colourAt({point.x + point.y * 0.4 + 90, point.y});
    return polished(body.mixed(style.inlay, std::max(ring * 0.9, engraving * 0.48)), normal);
}

Sketch halo(Colour colour, double reach, double strength) {
    return Sketch(70, 72).shade([&](Point point) {
        // The centre (35, 36) is half a checker, 23, plus the 12 and 13 units by which the game
        // offsets the corner.
        const double distance = distanceToOutline({point.x - 35, point.y - 36});
        // Outside, the light dies away towards `reach`; inside, it fades within 4 units, so the
        // checker's middle stays clear.
        const double light = distance > 0 ? std::pow(smoothStep(reach, -2, distance), 2) : smoothStep(-4, 0, distance);
        const Colour line = colour.mixed(WHITE, 0.55).faded(coverage(std::abs(distance - 0.4) - 1.1));
        return line.over(colour.faded(std::min(light * strength, 0.9)));
    });
}

}  // namespace

Sketch drawChecker(const CheckerStyle& style, const Sketch& emblem, double zoom) {
    const auto shader = [&](Point sketchPoint) {
        // To the checker's own units, with the origin at its centre, whatever the zoom.
        const Point point{sketchPoint.x / zoom - SIZE / 2, sketchPoint.y / zoom - SIZE / 2};
        const double outline = distanceToOutline(point);
        const double shadow = 0.5 * smoothStep(4, -4, distanceToOutline({point.x - 1.4, point.y - 2.4}));
        // Beyond the outline there is the cast shadow or a thin dark rim, whichever is stronger.
        // Points that pass this test and the next belong to the side.
        if (outline > 0) return SHADOW.faded(std::max(shadow, 0.6 * smoothStep(1.3, -0.4, outline)));
        if (radiusAt(point, 0) < 1) return face(style, emblem, point);
        const double across = point.x / RADIUS;
        const Colour side = style.body.colourAt(point).mixed(style.inlay, 0.14);
        return side.lit(0.62 - 0.14 * across - 0.14 * smoothStep(-1.6, 0, outline),
                        0.1 * smoothStep(0.35, 0, std::abs(across + 0.35)));
    };
    // The bleed grows with the zoom and is rounded up to an even number: 8 at a zoom of 1, 10 at
    // 1.1.
    return Sketch(SIZE * zoom, SIZE * zoom, 2 * std::ceil(4 * zoom)).shade(shader, 3);
}

Sketch drawCheckerOnEdge(const CheckerStyle& style, Point corner, double diameter) {
    constexpr double THICKNESS = 12.6;
    const auto shader = [&](Point sketchPoint) {
        const double across = std::clamp((sketchPoint.x - corner.x) / diameter * 2 - 1, -1.0, 1.0);
        // The clamp above and the factor 0.96 keep the root at 0.2 or more, from 1 in the middle.
        const double crown = std::sqrt(1 - across * across * 0.96);
        // The crown bends the box: its middle stays at the corner's height and its ends sink by 3
        // - 0.6 = 2.4 units, for which the sketch has 3 to spare.
        const Point point{sketchPoint.x - corner.x - diameter / 2,
                          sketchPoint.y - corner.y - THICKNESS / 2 - 3 + crown * 3};
        const double outline = distanceToBox(point, diameter / 2, THICKNESS / 2, 3.5);
        if (outline > 0) return SHADOW.faded(0.6 * smoothStep(3, -1, outline));
        const double along = point.y / THICKNESS * 2;
        const Colour body =
            style.body.colourAt({point.y, point.x}).mixed(style.inlay, 0.7 * smoothStep(0.16, 0.06, std::abs(along)));
        return polished(body, Vector{across * 0.8, std::pow(along, 3) * 1.2 - 0.15, crown}.unit());
    };
    return Sketch(corner.x + diameter, corner.y + THICKNESS + 3, 4).shade(shader, 3);
}

Sketch drawGlow() {
    return halo(0xffd020, 12, 1.5);
}

Sketch drawHint() {
    return halo(0x28e878, 10, 1.2);
}

Sketch drawGhost() {
    return Sketch(SIZE, SIZE, 8).shade([](Point point) {
        constexpr Colour MINT = 0x5cf5a8;
        const double radius = std::hypot(point.x - SIZE / 2, (point.y - SIZE / 2) / 0.96);
        const Colour edge = Colour(0x06301c).faded(0.55 * coverage(std::abs(radius - 19.5) - 2.6));
        const Colour disc = radius < 20 ? MINT.mixed(WHITE, 0.35).faded(0.5 + 0.2 * smoothStep(8, 20, radius))
                                        : MINT.faded(0.6 * smoothStep(29, 19, radius));
        const double marks = std::max(coverage(std::abs(radius - 19.5) - 1.4), coverage(radius - 4.5));
        // From the top: the whitened ring and centre dot, a dark edge that sets off the ring, then
        // the translucent disc with its outer glow.
        return MINT.mixed(WHITE, 0.85).faded(marks).over(edge).over(disc);
    });
}

}  // namespace art::props
