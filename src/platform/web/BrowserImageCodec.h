/*
 * Declares the image codec that leaves decoding and encoding to the browser, with one private
 * method behind each direction.
 */
#pragma once

#include "platform/ImageCodec.h"
#include "platform/web/Script.h"

namespace platform {

class BrowserImageCodec final : public ImageCodec {
public:
    Handle decode(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) override;
    // True because halving is a flag on the script's own decode, so `decodeHalved` needs no second
    // pass over a full-size bitmap here.
    bool halvesAsItDecodes() const override { return true; }
    Handle decodeHalved(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) override;
    Handle encodePng(const Bitmap& bitmap, std::function<void(std::optional<Bytes>)> done) override;
    Handle encodeJpeg(const Bitmap& bitmap, int quality, std::function<void(std::optional<Bytes>)> done) override;

private:
    // Both public decoders end here; `halved` is the only difference between them.
    Handle decode(const Bytes& encoded, bool halved, std::function<void(std::optional<Bitmap>)> done);
    script::Value encode(Bitmap bitmap, const std::string& type, int quality) const;

    script::Value _images = script::service("images");
};

}  // namespace platform
