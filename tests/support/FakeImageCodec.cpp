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
    return "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s + bigEndian(width, 4) + bigEndian(height, 4) + "\x08\x06\0\0\0\0\0\0\0"s;
}

Bytes FakeImageCodec::jpeg(int width, int height) {
    return "\xFF\xD8\xFF\xC0\0\x11\x08"s + bigEndian(height, 2) + bigEndian(width, 2);
}

Handle FakeImageCodec::decode(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) {
    return _clock.after(decodeTime, [size = platform::acceptableImageSize(encoded), done = std::move(done)] {
        done(size ? std::optional(Bitmap{size->width, size->height}) : std::nullopt);
    });
}

Handle FakeImageCodec::decodeHalved(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) {
    if (!_halving) return decode(encoded, std::move(done));
    return _clock.after(decodeTime, [size = platform::acceptableImageSize(encoded), done = std::move(done)] {
        done(size ? std::optional(Bitmap{(size->width + 1) / 2, (size->height + 1) / 2}) : std::nullopt);
    });
}

Handle FakeImageCodec::encodePng(const Bitmap& bitmap, std::function<void(std::optional<Bytes>)> done) {
    return _clock.after(0, [bytes = png(bitmap.width, bitmap.height), done = std::move(done)] { done(bytes); });
}

Handle FakeImageCodec::encodeJpeg(const Bitmap& bitmap, int, std::function<void(std::optional<Bytes>)> done) {
    return _clock.after(0, [bytes = jpeg(bitmap.width, bitmap.height), done = std::move(done)] { done(bytes); });
}

}  // namespace support
