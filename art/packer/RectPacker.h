#pragma once

#include "packer/Picture.h"

#include <optional>
#include <vector>

namespace art {

/// Gives each rectangle a position so that none overlaps another, and returns the extent of the tightest
/// arrangement found; nothing when they do not fit a square of `largestSide`. Empty rectangles are skipped.
std::optional<PixelRect> packRects(std::vector<PixelRect>& rects, int largestSide);

}  // namespace art
