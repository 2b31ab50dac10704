#pragma once

#include "platform/desktop/OffscreenContext.h"
#include "platform/desktop/PangoText.h"
#include "platform/gl/GlGraphics.h"
#include "support/FakePlatform.h"

namespace support {

/// The fake platform with the desktop's own graphics, codecs and text: real pixels, off screen, in virtual time.
class PixelPlatform final : public FakePlatform {
public:
    explicit PixelPlatform(FakeSetup setup = {});

    platform::Graphics& graphics() override { return _gl; }
    platform::ImageCodec& images() override { return _codec; }
    platform::TextRasterizer& text() override { return _pango; }

    /// What the window shows once all that is due has been delivered.
    platform::Bitmap screenshot();
    /// Makes every shader ahead of its first use, as the page does while its splash shows.
    void prepareShaders() { _gl.prepareShaders(); }
    /// Throws `std::runtime_error` when the file can't be written.
    void savePng(const std::string& path);

private:
    /// Works when the result is due, on the one thread, so that a run is the same every time.
    class Codec final : public platform::ImageCodec {
    public:
        explicit Codec(FakeClock& clock) : _clock(clock) {}

        platform::Handle decode(const platform::Bytes& encoded,
                                std::function<void(std::optional<platform::Bitmap>)> done) override;
        platform::Handle encodePng(const platform::Bitmap& bitmap,
                                   std::function<void(std::optional<platform::Bytes>)> done) override;
        platform::Handle encodeJpeg(const platform::Bitmap& bitmap, int quality,
                                    std::function<void(std::optional<platform::Bytes>)> done) override;

    private:
        FakeClock& _clock;
    };

    /// Keeps the last frame and draws it only when somebody looks, since a software rasteriser is slow.
    class LazyGraphics final : public platform::Graphics {
    public:
        int maxTextureSide() const override { return _gl.maxTextureSide(); }
        platform::TextureId createTexture(platform::PixelSize size, platform::PixelFormat format) override {
            return _gl.createTexture(size, format);
        }
        void upload(platform::TextureId texture, int x, int y, const platform::Bitmap& bitmap) override {
            _gl.upload(texture, x, y, bitmap);
        }
        void destroyTexture(platform::TextureId texture) override { _destroyed.push_back(texture); }
        std::optional<platform::Bitmap> readTexture(platform::TextureId texture, platform::PixelSize size) override {
            return _gl.readTexture(texture, size);
        }
        void drawFrame(platform::PixelSize window, std::span<const platform::Vertex> vertices,
                       std::span<const platform::Batch> batches) override;
        bool isLost() const override { return false; }

        void prepareShaders() {
            while (_gl.prepareShader()) {
            }
        }
        platform::Bitmap lastFrame(platform::PixelSize window);

    private:
        platform::GlGraphics _gl;
        std::vector<platform::Vertex> _vertices;
        std::vector<platform::Batch> _batches;
        /// The kept frame may still need them.
        std::vector<platform::TextureId> _destroyed;
    };

    platform::OffscreenContext _context;
    LazyGraphics _gl;
    Codec _codec{clock()};
    platform::PangoText _pango;
};

}  // namespace support
