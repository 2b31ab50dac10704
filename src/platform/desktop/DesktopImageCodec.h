#pragma once

#include "platform/ImageCodec.h"
#include "platform/desktop/Images.h"
#include "platform/desktop/Worker.h"

namespace platform {

/// Runs the codecs off the frame loop, several pictures at a time: the atlases of the start-up come together.
class DesktopImageCodec final : public ImageCodec {
public:
    explicit DesktopImageCodec(std::shared_ptr<Inbox> inbox)
        : _worker(std::move(inbox), Worker::spareCores(MOST_THREADS)) {}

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
    /// More would only share the same memory bandwidth, and hold more decoded pictures at once.
    static constexpr unsigned MOST_THREADS = 4;

    Worker _worker;
};

}  // namespace platform
