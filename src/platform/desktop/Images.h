#pragma once

#include <optional>
#include <string_view>

#include "platform/Types.h"

/// The codecs themselves: they take their time, and any thread may call them, several at once.
namespace platform::images {

std::optional<Bitmap> decode(std::string_view encoded);
std::optional<Bytes> encodePng(const Bitmap& bitmap);
std::optional<Bytes> encodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace platform::images
