#pragma once

#include "props/dice/Die.h"

#include <vector>

namespace art::props {

/// The die's pose in each of the 134 frames that the game plays: the six resting faces, the spin, six frames of
/// leaving each face and thirteen of landing on each. Faces run from 6 down to 1. Every leaving ends where the spin
/// begins, and every landing begins where it ends.
std::vector<Pose> rollPoses();

}  // namespace art::props
