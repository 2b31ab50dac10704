#pragma once

#include "platform/ImageCodec.h"
#include "platform/desktop/Images.h"
#include "platform/desktop/Worker.h"

namespace platform {

/// Runs the codecs off the frame loop.
class DesktopImageCodec final : public ImageCodec {
public:
    explicit DesktopImageCodec(std::shared_ptr<Inbox> inbox) : _worker(std::move(inbox)) {}

    Handle decode(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) override {
        return _worker.compute([encoded] { return images::decode(encoded); }, std::move(done));
    }
    Handle encodePng(const Bitmap& bitmap, std::function<void(std::optional<Bytes>)> done) override {
        return _worker.compute([bitmap] { return images::encodePng(bitmap); }, std::move(done));
    }
    Handle encodeJpeg(const Bitmap& bitmap, int quality, std::function<void(std::optional<Bytes>)> done) override {
        return _worker.compute([bitmap, quality] { return images::encodeJpeg(bitmap, quality); }, std::move(done));
    }

private:
    Worker _worker;
};

}  // namespace platform
