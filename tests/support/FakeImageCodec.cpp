/*
 * Answers decodes and encodes from image headers alone. A decode reads the size and settles
 * success or failure when it is asked for, and the clock delivers the answer after `decodeTime`.
 * An encode builds a header of the bitmap's size and delivers it with no delay.
 */
#include "support/FakeImageCodec.h"

#include "platform/ImageHeader.h"

namespace support {
namespace {

using namespace std::string_literals;
using platform::Bitmap;
using platform::Bytes;
using platform::Handle;

Bytes bigEndian(int value, int count) {
    Bytes bytes;
    while (count-- > 0) bytes += static_cast<char>(value >> 8 * count);
    return bytes;
}

}  // namespace

Bytes FakeImageCodec::png(int width, int height) {
    // The `s` suffix keeps the zero bytes; a plain literal would end at the first one.
    return "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s + bigEndian(width, 4) + bigEndian(height, 4) + "\x08\x06\0\0\0\0\0\0\0"s;
}

Bytes FakeImageCodec::jpeg(int width, int height) {
    // Unlike PNG, JPEG puts the height first.
    return "\xFF\xD8\xFF\xC0\0\x11\x08"s + bigEndian(height, 2) + bigEndian(width, 2);
}

Handle FakeImageCodec::decode(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) {
    return decode(encoded, 1, std::move(done));
}

Handle FakeImageCodec::decodeHalved(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) {
    return decode(encoded, _halving ? 2 : 1, std::move(done));
}

Handle FakeImageCodec::decode(const Bytes& encoded, int divisor, std::function<void(std::optional<Bitmap>)> done) {
    std::optional<platform::PixelSize> size = platform::acceptableImageSize(encoded);
    if (failures > 0) {
        --failures;
        size.reset();
    }
    return _clock.after(decodeTime, [size, divisor, done = std::move(done)] {
        if (!size) return done(std::nullopt);
        // Rounded up: 5 halved is (5 + 1) / 2 = 3, and 1 stays 1 instead of vanishing.
        done(Bitmap{(size->width + divisor - 1) / divisor, (size->height + divisor - 1) / divisor});
    });
}

Handle FakeImageCodec::encodePng(const Bitmap& bitmap, std::function<void(std::optional<Bytes>)> done) {
    return _clock.after(0, [bytes = png(bitmap.width, bitmap.height), done = std::move(done)] { done(bytes); });
}

Handle FakeImageCodec::encodeJpeg(const Bitmap& bitmap, int, std::function<void(std::optional<Bytes>)> done) {
    return _clock.after(0, [bytes = jpeg(bitmap.width, bitmap.height), done = std::move(done)] { done(bytes); });
}

}  // namespace support
