#include "support/PixelPlatform.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/desktop/Images.h"

namespace support {

using platform::Bitmap;
using platform::Bytes;
using platform::Handle;
namespace codecs = platform::images;

namespace {

/// The gallery launches the game anew for every scene, and would spend half its time on the same atlases.
const std::optional<Bitmap>& decodeOnce(const Bytes& encoded) {
    static std::map<Bytes, std::optional<Bitmap>> decoded;
    const auto [entry, isNew] = decoded.try_emplace(encoded);
    if (isNew) entry->second = codecs::decode(encoded);
    return entry->second;
}

/// Tests run many of these side by side, each drawing small pictures: Mesa's software rasteriser would start a
/// thread for every core in each of them. One does, and leaves the sanitizer's leak check, which stops every
/// thread, far fewer to stop. A setting made already (the gallery makes its own) stands.
platform::PixelSize withFewRasterThreads(platform::PixelSize size) {
    ::setenv("LP_NUM_THREADS", "1", /*overwrite=*/0);
    return size;
}

}  // namespace

PixelPlatform::PixelPlatform(FakeSetup setup)
    : FakePlatform(std::move(setup)),
      _context(withFewRasterThreads(window().size())),
      _pango(contentFolder() + "/fonts") {}

Bitmap PixelPlatform::screenshot() {
    settle();
    _context.resize(window().size());
    return _gl.lastFrame(window().size());
}

void PixelPlatform::savePng(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << codecs::encodePng(screenshot()).value() << std::flush;
    if (!file) throw std::runtime_error("can't write " + path);
}

Handle PixelPlatform::Codec::decode(const Bytes& encoded, std::function<void(std::optional<Bitmap>)> done) {
    return _clock.after(0, [encoded, done = std::move(done)] { done(decodeOnce(encoded)); });
}

Handle PixelPlatform::Codec::encodePng(const Bitmap& bitmap, std::function<void(std::optional<Bytes>)> done) {
    return _clock.after(0, [bitmap, done = std::move(done)] { done(codecs::encodePng(bitmap)); });
}

Handle PixelPlatform::Codec::encodeJpeg(const Bitmap& bitmap, int quality,
                                        std::function<void(std::optional<Bytes>)> done) {
    return _clock.after(0, [bitmap, quality, done = std::move(done)] { done(codecs::encodeJpeg(bitmap, quality)); });
}

void PixelPlatform::LazyGraphics::drawFrame(platform::PixelSize, std::span<const platform::Vertex> vertices,
                                            std::span<const platform::Batch> batches) {
    _vertices.assign(vertices.begin(), vertices.end());
    _batches.assign(batches.begin(), batches.end());
    for (const platform::TextureId texture : _destroyed) _gl.destroyTexture(texture);
    _destroyed.clear();
}

Bitmap PixelPlatform::LazyGraphics::lastFrame(platform::PixelSize window) {
    _gl.drawFrame(window, _vertices, _batches);
    return _gl.readPixels(window);
}

}  // namespace support
