#pragma once

#include <functional>
#include <optional>

#include "platform/Handle.h"
#include "platform/Types.h"

namespace platform {

/// Results come from a later turn of the frame loop; nothing means failure.
class ImageCodec {
public:
    /// A picture with a longer side is refused from its header, before it is decoded.
    static constexpr int MAX_SIDE = 4096;

    virtual ~ImageCodec() = default;

    /// Reads PNG, JPEG or WebP, told apart by content.
    virtual Handle decode(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) = 0;
    /// Whether `decodeHalved` halves a picture as it decodes it, away from the frame loop.
    virtual bool halvesAsItDecodes() const { return false; }
    /// As `decode`, at half the width and height, rounded up, each pixel the mean of four. A codec that doesn't
    /// halve as it decodes gives the whole picture.
    virtual Handle decodeHalved(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) {
        return decode(encoded, std::move(done));
    }
    virtual Handle encodePng(const Bitmap& bitmap, std::function<void(std::optional<Bytes>)> done) = 0;
    virtual Handle encodeJpeg(const Bitmap& bitmap, int quality, std::function<void(std::optional<Bytes>)> done) = 0;
};

}  // namespace platform
