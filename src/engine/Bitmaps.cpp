/*
 * Makes new bitmaps out of RGBA ones, with a border, at half size or in 16 bits, and tests for
 * opacity. Rows lie one after another without padding, four bytes to a pixel. A bitmap without
 * pixels gives a result that has its proper size and no pixels either.
 */
#include "engine/Bitmaps.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/Pixels.h"

namespace engine {
namespace {

using platform::Bitmap;

constexpr int CHANNELS = 4;

/// Places outside the bitmap give the nearest pixel inside.
const std::uint8_t* pixelAt(const Bitmap& bitmap, int x, int y) {
    // In a bitmap of 4 x 3, the place (-1, 5) becomes (0, 2), which is index 8.
    const int index = std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1);
    return bitmap.pixels.data() + std::ptrdiff_t{index} * CHANNELS;
}

/// It has no pixels if `source` has none, as on the fake platform.
Bitmap blankLike(const Bitmap& source, int width, int height) {
    const int bytes = source.pixels.empty() ? 0 : width * height * CHANNELS;
    return {width, height, platform::blankPixels(static_cast<std::size_t>(bytes))};
}

}  // namespace

// The rows run from -1 to `height`, and pixelAt() turns the two outer ones into copies of the
// first and last. The corners repeat the corner pixels.
Bitmap withBorder(const Bitmap& bitmap) {
    Bitmap result = blankLike(bitmap, bitmap.width + 2, bitmap.height + 2);
    auto out = result.pixels.begin();
    // Ends when the output is full, so each pass must write exactly one row of width + 2 pixels.
    // Without pixels it does not run at all.
    for (int y = -1; out != result.pixels.end(); ++y) {
        out = std::copy_n(pixelAt(bitmap, 0, y), CHANNELS, out);
        out = std::copy_n(pixelAt(bitmap, 0, y), bitmap.width * CHANNELS, out);
        out = std::copy_n(pixelAt(bitmap, bitmap.width, y), CHANNELS, out);
    }
    return result;
}

// With an odd size the last column or row is averaged with itself: a width of 5 gives 3 pixels,
// the third from column 4 taken twice.
Bitmap halved(const Bitmap& bitmap) {
    Bitmap result = blankLike(bitmap, (bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    auto out = result.pixels.begin();
    for (int y = 0; out != result.pixels.end(); y += 2) {
        for (int x = 0; x < bitmap.width; x += 2) {
            const std::uint8_t* block[] = {pixelAt(bitmap, x, y), pixelAt(bitmap, x + 1, y), pixelAt(bitmap, x, y + 1),
                                           pixelAt(bitmap, x + 1, y + 1)};
            // Alpha is averaged like the colours. Adding 2 before dividing rounds to the nearest:
            // a sum of 2 gives 1, not 0.
            for (int c = 0; c < CHANNELS; ++c) {
                *out++ = static_cast<std::uint8_t>((block[0][c] + block[1][c] + block[2][c] + block[3][c] + 2) / 4);
            }
        }
    }
    return result;
}

bool isOpaque(const Bitmap& bitmap) {
    // Byte 3 of each pixel is its alpha.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += CHANNELS) {
        if (bitmap.pixels[alpha] != 0xFF) return false;
    }
    return true;
}

// Alpha is dropped, so callers should ask isOpaque() first.
Bitmap dithered565(const Bitmap& bitmap) {
    // A 4 x 4 Bayer matrix: its thresholds spread evenly over each block of 16 pixels.
    static constexpr std::array<int, 16> BAYER{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    Bitmap result{bitmap.width, bitmap.height, {}, platform::PixelFormat::RGB565};
    if (bitmap.pixels.empty()) return result;
    result.pixels = platform::blankPixels(static_cast<std::size_t>(bitmap.width) * bitmap.height * 2);
    const std::uint8_t* in = bitmap.pixels.data();
    std::uint8_t* out = result.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, in += CHANNELS, out += 2) {
            // Rounding down after a threshold uniform in (0, 1) keeps each channel's mean where it was.
            const float threshold = (static_cast<float>(BAYER[(y & 3) * 4 + (x & 3)]) + 0.5F) / 16;
            // A value of 128 with top 31 is 15.56: nine of the sixteen thresholds lift it to 16
            // and seven leave 15, a mean of 15.5625. Since a threshold stays below 1, 0 remains 0
            // and 255 gives `top`.
            const auto level = [threshold](std::uint8_t value, int top) {
                return std::min(top, static_cast<int>(static_cast<float>(value * top) / 255 + threshold));
            };
            const auto packed =
                static_cast<std::uint16_t>(level(in[0], 31) << 11 | level(in[1], 63) << 5 | level(in[2], 31));
            // Copied in the machine's own byte order, red in the highest five bits.
            std::memcpy(out, &packed, sizeof packed);
        }
    }
    return result;
}

}  // namespace engine
