#pragma once

#include <optional>
#include <string_view>

#include "platform/Types.h"

namespace platform {

/// The size that a PNG, JPEG, WebP or AVIF states in its header. Nothing for any other content, for a header cut
/// short, and for a picture that is empty or has a side over `ImageCodec::MAX_SIDE`.
std::optional<PixelSize> acceptableImageSize(std::string_view encoded);

}  // namespace platform
