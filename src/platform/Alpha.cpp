/*
 * Converts RGBA pixels in place between straight and premultiplied alpha, rounding each step, so a
 * round trip can drift: 200 at alpha 128 becomes 100, then 199.
 */
#include "platform/Alpha.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;
constexpr int OPAQUE = 255;

}  // namespace

void premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); end - pixel >= CHANNELS;
         pixel += CHANNELS) {
        if (pixel[ALPHA] == OPAQUE) continue;
        for (int c = 0; c < ALPHA; ++c)
            pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[ALPHA] + OPAQUE / 2) / OPAQUE);
    }
}

void straighten(std::vector<std::uint8_t>& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); end - pixel >= CHANNELS;
         pixel += CHANNELS) {
        const int alpha = pixel[ALPHA];
        // Alpha 0 would divide by zero.
        if (alpha == 0 || alpha == OPAQUE) continue;
        for (int c = 0; c < ALPHA; ++c) {
            // A colour above its alpha would overflow the byte: 200 at alpha 100 gives 510, held
            // to 255.
            pixel[c] = static_cast<std::uint8_t>(std::min(OPAQUE, (pixel[c] * OPAQUE + alpha / 2) / alpha));
        }
    }
}

}  // namespace platform
