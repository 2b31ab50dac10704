#pragma once

#include "packer/Picture.h"

#include <string>

namespace art {

// Each returns the bytes of a picture file with straight alpha.

std::string encodePng(const Picture& picture);
/// Lossy colours of `quality` (0 to 100) with lossless alpha.
std::string encodeWebp(const Picture& picture, int quality = 88);
/// Transparent pixels come out black.
std::string encodeJpeg(const Picture& picture, int quality = 88);

}  // namespace art
