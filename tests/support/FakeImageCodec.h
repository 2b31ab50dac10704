#pragma once

#include "platform/ImageCodec.h"
#include "support/FakeClock.h"

namespace support {

/// Reads real sizes from the headers and does no pixel work. What it encodes is a header alone.
class FakeImageCodec final : public platform::ImageCodec {
public:
    explicit FakeImageCodec(FakeClock& clock) : _clock(clock) {}

    /// Bytes that this codec takes for a picture of the size.
    static platform::Bytes png(int width, int height);
    static platform::Bytes jpeg(int width, int height);

    /// How long each decode takes.
    platform::Milliseconds decodeTime = 0;
    /// How many of the next decodes fail, as a browser's may under memory pressure.
    int failures = 0;

    platform::Handle decode(const platform::Bytes& encoded,
                            std::function<void(std::optional<platform::Bitmap>)> done) override;
    /// Halves as it decodes once told to, as a browser's does.
    void setHalving(bool halving) { _halving = halving; }
    bool halvesAsItDecodes() const override { return _halving; }
    platform::Handle decodeHalved(const platform::Bytes& encoded,
                                  std::function<void(std::optional<platform::Bitmap>)> done) override;
    platform::Handle encodePng(const platform::Bitmap& bitmap,
                               std::function<void(std::optional<platform::Bytes>)> done) override;
    platform::Handle encodeJpeg(const platform::Bitmap& bitmap, int quality,
                                std::function<void(std::optional<platform::Bytes>)> done) override;

private:
    /// Each side divided by `divisor`, rounded up.
    platform::Handle decode(const platform::Bytes& encoded, int divisor,
                            std::function<void(std::optional<platform::Bitmap>)> done);

    FakeClock& _clock;
    bool _halving = false;
};

}  // namespace support
