#include "props/dice/Roll.h"

#include "props/draw/Noise.h"

namespace art::props {
namespace {

constexpr int SPIN_FRAMES = 14;
constexpr int LEAVING_FRAMES = 6;
constexpr int LANDING_FRAMES = 13;
constexpr double SPIN_HEIGHT = 0.7;
constexpr Vector SPIN_AXIS{1, 0.45, 0.2};

/// `phase` runs from 0 to 1 over the loop. The axis wobbles, so that the die shows all its faces.
Pose spinning(double phase) {
    const double angle = phase * TURN;
    const Rotation wobble = Rotation::about({0, 0, 1}, 0.6 * std::sin(angle));
    return {wobble * Rotation::about(SPIN_AXIS, angle) * Rotation::about({1, -1, 0.4}, 0.9),
            {0.12 * std::sin(angle), 0, SPIN_HEIGHT + 0.2 * std::sin(2 * angle)}};
}

/// A `share` of the way from one rotation to another, going round in the direction of the spin.
Rotation tumble(const Rotation& from, const Rotation& to, double share) {
    const Rotation step = to * from.inverse();
    const double angle = 2 * std::acos(std::clamp(step.real, -1.0, 1.0));
    const bool withSpin = step.imaginary.dot(SPIN_AXIS) >= 0;
    return Rotation::about(step.imaginary, (withSpin ? angle : angle - TURN) * share) * from;
}

Pose leaving(int value, double progress) {
    return {tumble(restingPose(value).rotation, spinning(0).rotation, std::pow(progress, 1.4)),
            {0, 0, SPIN_HEIGHT * std::sin(progress * TURN / 4)}};
}

/// A fall, two dying bounces and a slide to rest.
Pose landing(int value, double progress) {
    const double left = 1 - progress;
    return {tumble(spinning(0).rotation, restingPose(value).rotation, 1 - left * left),
            {0, -0.9 * progress * left, SPIN_HEIGHT * left * left * std::abs(std::cos(progress * 1.25 * TURN))}};
}

}  // namespace

std::vector<Pose> rollPoses() {
    std::vector<Pose> poses;
    const auto forEachFace = [&](int frames, Pose (*pose)(int, double)) {
        for (int value = 6; value >= 1; --value) {
            for (int frame = 0; frame < frames; ++frame) poses.push_back(pose(value, 1.0 * frame / frames));
        }
    };
    for (int value = 6; value >= 1; --value) poses.push_back(restingPose(value));
    for (int frame = 0; frame < SPIN_FRAMES; ++frame) poses.push_back(spinning(1.0 * frame / SPIN_FRAMES));
    forEachFace(LEAVING_FRAMES, leaving);
    forEachFace(LANDING_FRAMES, landing);
    return poses;
}

}  // namespace art::props
