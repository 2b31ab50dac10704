#include "props/dice/Die.h"

#include "props/draw/Noise.h"

#include <array>
#include <vector>

namespace art::props {
namespace {

constexpr double SIZE = 60;
/// Design units to half an edge, which is the unit of everything below.
constexpr double HALF_EDGE = 21;
constexpr double ROUNDING = 0.3;
constexpr double TILT = 0.33;
constexpr double PIP_PITCH = 0.48;

/// The outward direction of each face, from 1 to 6; opposite faces add up to seven.
constexpr std::array<Vector, 6> FACES{{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};

const std::array<std::vector<Point>, 6> PIPS{{{{0, 0}},
                                              {{-1, 1}, {1, -1}},
                                              {{-1, 1}, {0, 0}, {1, -1}},
                                              {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}},
                                              {{-1, -1}, {-1, 1}, {0, 0}, {1, -1}, {1, 1}},
                                              {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}}}};

/// From the nearest point of the cube's sharp core to `point`; the surface is where this is ROUNDING long.
Vector fromCore(const Vector& point) {
    const auto beyond = [](double value) { return value - std::clamp(value, ROUNDING - 1, 1 - ROUNDING); };
    return {beyond(point.x), beyond(point.y), beyond(point.z)};
}

/// Traces rays at one posed die. Rays are followed in the die's own frame, where it is a plain box.
class Tracer {
public:
    explicit Tracer(const Pose& pose) : _toWorld(pose.rotation), _toDie(pose.rotation.inverse()), _centre(pose.place) {
        const Vector up = _toDie({0, 0, 1});
        _centre.z += (std::abs(up.x) + std::abs(up.y) + std::abs(up.z)) * (1 - ROUNDING) + ROUNDING;
    }

    /// `view` is measured from the middle of a resting die.
    Colour colourAt(Point view) const {
        const Vector origin = Vector{view.x, view.y * _eye.z, 1 - view.y * _eye.y};
        const Vector start = _toDie(origin - _centre);
        const Vector ray = _toDie(_eye * -1);
        const double nearest = -start.dot(ray);
        if ((start + ray * nearest).length() < 1.6) {
            for (double along = nearest - 1.6; along < nearest + 1.6;) {
                const Vector point = start + ray * along;
                const double gap = fromCore(point).length() - ROUNDING;
                if (gap < 0.004) return surface(point);
                along += gap;
            }
        }
        return shadow(origin - _eye * (origin.z / _eye.z));
    }

private:
    Colour surface(const Vector& point) const {
        Vector normal = fromCore(point).unit();
        Colour colour = 0xfff8e6;
        for (size_t face = 0; face < FACES.size(); ++face) {
            if (point.dot(FACES[face]) < 0.97) continue;
            const Vector across = FACES[face].x == 0 ? Vector{1, 0, 0} : Vector{0, 1, 0};
            const Vector along = FACES[face].cross(across);
            const double radius = face == 0 ? 0.3 : 0.195;
            for (const Point pip : PIPS[face]) {
                const Vector offset = point - FACES[face] - (across * pip.x + along * pip.y) * PIP_PITCH;
                if (offset.length() > radius) continue;
                colour = face == 0 ? 0xc8202a : 0x1c1412;
                normal = (normal - offset * (0.9 / radius)).unit();
            }
        }
        const Vector facing = _toWorld(normal);
        const double lamp = std::max(facing.dot(LAMP), 0.0);
        const double gleam = 0.3 * std::pow(std::max(facing.dot((LAMP + _eye).unit()), 0.0), 60);
        // What the lamp misses is lit by the wood below, so it is warmer as well as darker.
        const Colour warmed{colour.red, colour.green * 0.88, colour.blue * 0.76, 1};
        return warmed.mixed(colour, smoothStep(0, 0.7, lamp)).lit(0.73 + 0.25 * lamp + 0.07 * facing.z, gleam);
    }

    Colour shadow(const Vector& ground) const {
        const auto gapAt = [&](const Vector& point) { return fromCore(_toDie(point - _centre)).length() - ROUNDING; };
        const Vector towardsLamp{-0.2, -0.24, 1};
        const double cast = smoothStep(0.1 + 0.2 * _centre.z, -ROUNDING, gapAt(ground + towardsLamp * _centre.z));
        const double contact = smoothStep(0.35, 0, gapAt(ground));
        return SHADOW.faded(std::max(cast * 0.55 / _centre.z, contact * 0.65));
    }

    const Vector _eye{0, std::sin(TILT), std::cos(TILT)};
    Rotation _toWorld;
    Rotation _toDie;
    Vector _centre;
};

}  // namespace

Pose restingPose(int value) {
    constexpr std::array SKEW{0.2, -0.16, 0.13, -0.2, 0.17, -0.12};
    const Vector up{0, 0, 1};
    const Vector& face = FACES.at(value - 1);
    const Rotation faceUp = Rotation::about(face.z == 0 ? face.cross(up) : Vector{1, 0, 0}, std::acos(face.z));
    return {Rotation::about(up, SKEW.at(value - 1)) * faceUp, {}};
}

Sketch drawDie(const Pose& pose, double zoom) {
    const Tracer tracer(pose);
    const double unit = HALF_EDGE * zoom;
    const double middle = SIZE * zoom / 2;
    return Sketch(SIZE * zoom, SIZE * zoom, 2 * std::ceil(14 * zoom))
        .shade(
            [&](Point point) {
                return tracer.colourAt({(point.x - middle) / unit, (point.y - middle) / unit});
            },
            2);
}

}  // namespace art::props
