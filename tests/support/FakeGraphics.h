#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/Graphics.h"

namespace support {

/// Draws nothing and counts. It throws `std::logic_error` at any use of a texture that does not exist.
class FakeGraphics final : public platform::Graphics {
public:
    int maxTextureSide() const override { return 4096; }
    platform::TextureId createTexture(platform::PixelSize size, platform::PixelFormat format) override;
    void upload(platform::TextureId texture, int x, int y, const platform::Bitmap& bitmap) override;
    void destroyTexture(platform::TextureId texture) override;
    /// A bitmap of the texture's size without pixels, as the fake codec decodes them.
    std::optional<platform::Bitmap> readTexture(platform::TextureId texture, platform::PixelSize size) override;
    void drawFrame(platform::PixelSize window, std::span<const platform::Vertex> vertices,
                   std::span<const platform::Batch> batches) override;
    bool isLost() const override { return _lost; }

    void loseContext();
    void restoreContext();

    int framesDrawn() const { return _frames; }
    int uploads() const { return _uploads; }
    int reads() const { return _reads; }
    /// As the textures were made: four bytes a pixel, two for RGB565.
    std::size_t textureBytes() const;
    /// The most that `textureBytes` has been since the last call, which starts counting again from the present.
    std::size_t takePeakTextureBytes() { return std::exchange(_peakBytes, textureBytes()); }
    /// Of the last frame drawn.
    std::size_t drawCalls() const { return _drawCalls; }
    std::size_t quads() const { return _vertices.size() / 4; }
    /// The fewest quads of any frame drawn since the last call, which starts counting again; -1 for none.
    std::size_t takeFewestQuads() { return std::exchange(_fewestQuads, std::size_t(-1)); }
    const std::vector<platform::Vertex>& vertices() const { return _vertices; }

private:
    struct Made {
        platform::PixelSize size;
        platform::PixelFormat format;
    };

    platform::PixelSize sizeOf(platform::TextureId texture) const;

    std::map<platform::TextureId, Made> _textures;
    platform::TextureId _lastId = 0;
    bool _lost = false;
    int _frames = 0;
    int _uploads = 0;
    int _reads = 0;
    std::size_t _peakBytes = 0;
    std::size_t _drawCalls = 0;
    std::size_t _fewestQuads = std::size_t(-1);
    std::vector<platform::Vertex> _vertices;
};

}  // namespace support
