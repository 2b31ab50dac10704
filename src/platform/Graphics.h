#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/Signal.h"
#include "platform/Types.h"

namespace platform {

/// 0 is no texture.
using TextureId = std::uint32_t;

/// A corner of a quad; four in a row (top left, top right, bottom left, bottom right) make one.
struct Vertex {
    /// The `slot` of a quad of plain colour.
    static constexpr std::uint8_t NO_TEXTURE = 255;

    float x = 0, y = 0;          ///< Window pixels, from the top-left corner.
    float u = 0, v = 0;          ///< In the texture, 0 to 1.
    float maskU = 0, maskV = 0;  ///< In the batch's mask, if it has one.
    /// Rounded corners, in pixels: this point's place from the middle of the rounded box, half the box's sides
    /// less the radius, and the radius. All 0 leaves the quad as it is.
    float cornerX = 0, cornerY = 0, innerX = 0, innerY = 0, radius = 0;
    std::array<std::uint8_t, 4> color{};  ///< Premultiplied; it multiplies the texture's.
    std::uint8_t slot = NO_TEXTURE;       ///< Which of the batch's textures.
    std::uint8_t silhouette = 0;          ///< 1 uses the texture's alpha alone.
    std::array<std::uint8_t, 2> padding{};

    bool operator==(const Vertex&) const = default;
};

/// Consecutive quads that take one draw call.
struct Batch {
    /// OpenGL ES 2 promises eight texture units, and one is the mask's.
    static constexpr std::size_t MAX_TEXTURES = 7;
    /// As many as 16-bit indices reach.
    static constexpr std::size_t MAX_QUADS = 16384;

    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    std::size_t textureCount = 0;
    std::array<TextureId, MAX_TEXTURES> textures{};
    TextureId mask = 0;  ///< Its alpha multiplies everything.
    PixelRect scissor;

    bool operator==(const Batch&) const = default;
};

/// The GPU: smoothly filtered textures of premultiplied pixels, and quads blended over one another.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual int maxTextureSide() const = 0;
    /// Its pixels are undefined until they are uploaded.
    virtual TextureId createTexture(PixelSize size, PixelFormat format = PixelFormat::RGBA8) = 0;
    /// Copies the bitmap into the texture, with its corner at (x, y); it must fit, and be of the texture's format.
    virtual void upload(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    /// The pixels of an RGBA8 texture of this size, for main memory to hold while the texture is gone; nothing
    /// where the GPU can't give them.
    virtual std::optional<Bitmap> readTexture(TextureId, PixelSize) { return std::nullopt; }

    /// Clears the window to black and draws the batches in order.
    virtual void drawFrame(PixelSize window, std::span<const Vertex> vertices, std::span<const Batch> batches) = 0;

    /// While the context is lost every call is harmless and does nothing.
    virtual bool isLost() const = 0;
    /// The context is back, without its textures: their ids must not be used again, not even to destroy them.
    Signal<> restored;
};

}  // namespace platform
