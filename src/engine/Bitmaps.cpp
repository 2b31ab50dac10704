#include "engine/Bitmaps.h"

#include <algorithm>

namespace engine {
namespace {

using platform::Bitmap;

constexpr int CHANNELS = 4;

/// Places outside the bitmap give the nearest pixel inside.
const std::uint8_t* pixelAt(const Bitmap& bitmap, int x, int y) {
    const int index = std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1);
    return bitmap.pixels.data() + std::ptrdiff_t{index} * CHANNELS;
}

/// It has no pixels if `source` has none, as on the fake platform.
Bitmap blankLike(const Bitmap& source, int width, int height) {
    const int bytes = source.pixels.empty() ? 0 : width * height * CHANNELS;
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(bytes))};
}

}  // namespace

Bitmap withBorder(const Bitmap& bitmap) {
    Bitmap result = blankLike(bitmap, bitmap.width + 2, bitmap.height + 2);
    auto out = result.pixels.begin();
    for (int y = -1; out != result.pixels.end(); ++y) {
        out = std::copy_n(pixelAt(bitmap, 0, y), CHANNELS, out);
        out = std::copy_n(pixelAt(bitmap, 0, y), bitmap.width * CHANNELS, out);
        out = std::copy_n(pixelAt(bitmap, bitmap.width, y), CHANNELS, out);
    }
    return result;
}

Bitmap halved(const Bitmap& bitmap) {
    Bitmap result = blankLike(bitmap, (bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    auto out = result.pixels.begin();
    for (int y = 0; out != result.pixels.end(); y += 2) {
        for (int x = 0; x < bitmap.width; x += 2) {
            const std::uint8_t* block[] = {pixelAt(bitmap, x, y), pixelAt(bitmap, x + 1, y), pixelAt(bitmap, x, y + 1),
                                           pixelAt(bitmap, x + 1, y + 1)};
            for (int c = 0; c < CHANNELS; ++c) {
                *out++ = static_cast<std::uint8_t>((block[0][c] + block[1][c] + block[2][c] + block[3][c] + 2) / 4);
            }
        }
    }
    return result;
}

}  // namespace engine
