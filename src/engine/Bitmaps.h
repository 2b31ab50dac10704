#pragma once

#include "platform/Types.h"

namespace engine {

/// The bitmap with its edges repeated once all round, so that filtering picks up nothing of its neighbours.
platform::Bitmap withBorder(const platform::Bitmap& bitmap);
/// Half the width and height, rounded up; each pixel is the mean of four.
platform::Bitmap halved(const platform::Bitmap& bitmap);
/// Whether every pixel of an RGBA8 bitmap is opaque; true for one without pixels.
bool isOpaque(const platform::Bitmap& bitmap);
/// An opaque RGBA8 bitmap in RGB565, with an ordered dither so that smooth gradients do not band.
platform::Bitmap dithered565(const platform::Bitmap& bitmap);

}  // namespace engine
