/*
 * Turns encoded images into premultiplied bitmaps and back through the `images` script service.
 * The public methods only choose options for the two private ones, and results arrive later
 * through `done`, with the returned handle standing for the wait.
 */
#include "platform/web/BrowserImageCodec.h"

#include "platform/Alpha.h"
#include "platform/ImageHeader.h"

namespace platform {

using script::Value;

Handle BrowserImageCodec::decode(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) {
    return decode(encoded, false, std::move(done));
}

Handle BrowserImageCodec::decodeHalved(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) {
    return decode(encoded, true, std::move(done));
}

Handle BrowserImageCodec::decode(const Bytes& encoded, bool halved, std::function<void(std::optional<Bitmap>)> done) {
    // The script premultiplies the pixels, and halves them, as it decodes: away from the frames where it can.
    const Value decoded =
        acceptableImageSize(encoded) ? _images.call<Value>("decode", script::view(encoded), halved) : Value::null();
    return script::await(decoded, [done = std::move(done)](const Value& image) {
        done(image.isNull() ? std::nullopt : std::optional(script::toPremultipliedBitmap(image)));
    });
}

Handle BrowserImageCodec::encodePng(const Bitmap& bitmap, std::function<void(std::optional<Bytes>)> done) {
    return script::awaitBytes(encode(bitmap, "image/png", 100), std::move(done));
}

Handle BrowserImageCodec::encodeJpeg(const Bitmap& bitmap, int quality,
                                     std::function<void(std::optional<Bytes>)> done) {
    return script::awaitBytes(encode(bitmap, "image/jpeg", quality), std::move(done));
}

// Takes the bitmap by value because `straighten` rewrites the pixels in place, and the callers'
// bitmap is const.
Value BrowserImageCodec::encode(Bitmap bitmap, const std::string& type, int quality) const {
    straighten(bitmap.pixels);
    // The script takes quality as a fraction, so 85 becomes 0.85; dividing by an integer 100 would
    // turn everything below 100 into 0.
    return _images.call<Value>("encode", script::view(bitmap.pixels), bitmap.width, bitmap.height, type,
                               quality / 100.0);
}

}  // namespace platform
