#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/Graphics.h"

namespace platform {

/// Graphics on OpenGL ES 2 or WebGL 1. The context is the caller's, and stays current for this object's life.
class GlGraphics final : public Graphics {
public:
    /// Whether the context is lost now. The owner hears of a loss only some time after it, and meanwhile the driver
    /// fails every shader; a context that can't be lost needs none.
    using LossCheck = std::function<bool()>;

    explicit GlGraphics(LossCheck isContextLost = {});
    ~GlGraphics() override;
    GlGraphics(const GlGraphics&) = delete;
    GlGraphics& operator=(const GlGraphics&) = delete;

    int maxTextureSide() const override { return _maxTextureSide; }
    TextureId createTexture(PixelSize size, PixelFormat format = PixelFormat::RGBA8) override;
    void upload(TextureId texture, int x, int y, const Bitmap& bitmap) override;
    void destroyTexture(TextureId texture) override;
    std::optional<Bitmap> readTexture(TextureId texture, PixelSize size) override;
    /// Throws `std::runtime_error` if the driver rejects a shader. A context lost meanwhile draws nothing more until
    /// it is restored.
    void drawFrame(PixelSize window, std::span<const Vertex> vertices, std::span<const Batch> batches) override;
    bool isLost() const override { return _lost; }

    /// For the owner of the context to report.
    void contextLost() { _lost = true; }
    void contextRestored();

    /// Makes one of the shaders not yet made, waiting for the driver to link it, so that a frame that needs it later
    /// need not: a browser links one only when it is first asked whether it has, which held up a slowed phone's
    /// frame 20 to 70 ms. Answers false once none is left, or while the context is lost.
    bool prepareShader();

    /// What has been drawn and not yet presented.
    Bitmap readPixels(PixelSize window) const;

private:
    struct Program {
        unsigned id = 0;
        int pixelToClip = -1;
        /// The window that `pixelToClip` was set for.
        PixelSize window;
    };

    void setUp();
    /// Null when the context has been lost.
    Program* programFor(const Batch& batch);
    /// Links the program, waiting for the driver. False when the context has been lost.
    bool make(Program& program, std::size_t textureCount, bool masked);
    void use(Program& program, PixelSize window);
    /// For drawing: a unit that holds the texture already is left as it is, and need not be the active one.
    void bindTexture(std::size_t unit, TextureId texture);
    /// For a call that changes a texture, which GL takes to be the one that the active unit holds: a frame may
    /// leave any unit active, and this texture bound to another, which such a call would then miss.
    void bindToChange(TextureId texture);
    /// `box` is in window pixels from the top.
    void setScissor(const PixelRect& box, PixelSize window);

    LossCheck _isContextLost;
    bool _lost = false;
    int _maxTextureSide = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    /// Made on first use, by mask and number of textures: a software rasteriser pays for each sampler in a shader.
    std::array<std::array<Program, Batch::MAX_TEXTURES + 1>, 2> _programs{};
    /// What the context holds now: each call to WebGL costs a browser a good deal, so none is repeated.
    unsigned _programInUse = 0;
    unsigned _activeUnit = 0;
    std::array<TextureId, Batch::MAX_TEXTURES + 1> _bound{};
    PixelSize _viewport;
    /// In GL's pixels, from the bottom.
    std::optional<PixelRect> _scissor;
    /// The quad from which the attributes point into the vertex buffer. The indices reach as many quads from there
    /// as a batch may hold, which most frames never pass.
    std::optional<std::size_t> _pointedAt;
};

}  // namespace platform
