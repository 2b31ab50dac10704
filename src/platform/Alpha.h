#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// From the straight alpha of files and canvases to the premultiplied pixels of a `Bitmap`, and back.
void premultiply(std::vector<std::uint8_t>& pixels);
void straighten(std::vector<std::uint8_t>& pixels);

}  // namespace platform
