#pragma once

#include "props/draw/Sketch.h"

#include <array>

/// How the board lies on the screen. The "plan" is the board seen from straight above, with its origin in the middle
/// of the bar; "screen" points are in the units of the board's picture, where the game puts its checkers.
namespace art::props::perspective {

inline constexpr double PICTURE_WIDTH = 922;
inline constexpr double PICTURE_HEIGHT = 500;

/// The middle of the bar, and the row of the nearest checkers, where a unit of the plan is a unit of the screen.
inline constexpr double MIDDLE_X = 460.6;
inline constexpr double NEAR_Y = 444.8;
inline constexpr double FAR_Y = 50.75;
/// How much smaller things are for each unit up the screen.
inline constexpr double SHRINK = 0.000464;
inline constexpr double NEAR_ON_PLAN = 241;

// The case, on the plan: distances from the origin.
inline constexpr double BAR = 23.5;
inline constexpr double FIELD_END = 352;
inline constexpr double TRAY_START = 373;
inline constexpr double TRAY_END = 428;
inline constexpr double HALF_DEPTH = 272;
inline constexpr double RIM = 20;
inline constexpr double CASE_X = TRAY_END + 17;
inline constexpr double CASE_Y = HALF_DEPTH + RIM;
/// Where the near half meets the far half as the player sees it; the trays are divided here.
inline constexpr double MIDLINE = 14;

/// The screen x at which the stacks of the twelve near and the twelve far points start, from the left.
inline constexpr std::array<double, 12> NEAR_POINTS{139.75, 193.9, 246.05, 300.15, 353.65, 405.8,
                                                    514.1,  566.9, 621.05, 672.45, 727.75, 783.9};
inline constexpr std::array<double, 12> FAR_POINTS{198.65, 242.65, 285.95, 331.3,  374.6, 419.75,
                                                   502.6,  547.25, 591.2,  635.25, 680.6, 724.55};

inline double scaleAt(double screenY) {
    return 1 - (NEAR_Y - screenY) * SHRINK;
}

/// The place on the plan that is seen at `screen` on a surface `height` above the field.
inline Point toPlan(Point screen, double height = 0) {
    const double scale = scaleAt(screen.y + height * 0.6 * scaleAt(screen.y));
    return {(screen.x - MIDDLE_X) / (scale * (1 + height * 0.0008)), NEAR_ON_PLAN + (1 - 1 / scale) / SHRINK};
}

}  // namespace art::props::perspective
