#pragma once

#include "platform/Types.h"

namespace engine {

/// The bitmap with its edges repeated once all round, so that filtering picks up nothing of its neighbours.
platform::Bitmap withBorder(const platform::Bitmap& bitmap);
/// Half the width and height, rounded up; each pixel is the mean of four.
platform::Bitmap halved(const platform::Bitmap& bitmap);

}  // namespace engine
