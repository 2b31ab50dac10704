#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Raw bytes. A string serves, since much of what is loaded is text.
using Bytes = std::string;

/// A span of time, or a moment on `Clock::now`'s scale.
using Milliseconds = double;

/// Names and values in their order: form fields, page parameters, event properties.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// How a texture or a bitmap holds its pixels.
enum class PixelFormat : std::uint8_t {
    /// Four bytes a pixel: red, green and blue premultiplied by alpha, then alpha.
    RGBA8,
    /// Opaque, two bytes a pixel in the machine's order: 5 bits of red, 6 of green, 5 of blue, red highest.
    RGB565,
};

/// Rows from the top, in its format. The fake platform reports the size and may leave `pixels` empty.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    PixelFormat format = PixelFormat::RGBA8;
};

constexpr int bytesPerPixel(PixelFormat format) {
    return format == PixelFormat::RGB565 ? 2 : 4;
}

}  // namespace platform
