#pragma once

#include "props/board/Skin.h"

namespace art::props {

/// The skin's surfaces on the plan, unlit: fields, points, medallions, trays and frame. The plan's origin is the
/// sketch's centre. `emblem` is the stencil of the skin's emblem.
Sketch drawMarquetry(const Skin& skin, const Sketch& emblem);

}  // namespace art::props
