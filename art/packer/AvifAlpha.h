#pragma once

#include <cstdint>
#include <string>

namespace art {

// The engines disagree on the range of an AVIF's alpha plane: Chromium as Debian 12 builds it reads every one as
// limited (16 to 235) whatever its sequence header says, Firefox reads every one as full, and WebKit and libavif go by
// the header. An alpha plane written in the limited range, with a header that says so, reads true in all but Firefox,
// whose reading the page finds out from a picture of its own and corrects (docs/content-formats.md).

/// The limited-range value of a full-range alpha: 0 to 16, 255 to 235.
constexpr std::uint8_t toLimitedRange(std::uint8_t alpha) {
    return static_cast<std::uint8_t>(16 + (alpha * 219 + 127) / 255);
}

/// Sets the colour range of the alpha plane's sequence header, in an AVIF file as libavif writes one (a still
/// picture, its items' OBUs in one `mdat`, no OBUs in an `av1C`), to limited. Throws on any other file.
void markAlphaLimited(std::string& avif);

}  // namespace art
