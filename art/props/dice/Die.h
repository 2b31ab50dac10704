#pragma once

#include "props/draw/Sketch.h"
#include "props/draw/Space.h"

namespace art::props {

/// Where a die is: how it is turned, and how far its lowest corner is off the board (`place.z`) and its middle from
/// where it comes to rest, in half edges.
struct Pose {
    Rotation rotation;
    Vector place;
};

/// The die lying still with `value` on top.
Pose restingPose(int value);

/// A bone die with its shadow, 60 units square at a `zoom` of 1. A die in the air leaves that box.
Sketch drawDie(const Pose& pose, double zoom = 1);

}  // namespace art::props
