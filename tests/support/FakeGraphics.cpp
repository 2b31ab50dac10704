/*
 * Keeps a table of texture sizes and formats in place of real textures, and checks each use
 * against it. Uploads, reads and frames are counted, and the last frame's vertices are kept for
 * the test. While the context is lost, calls that would touch a texture return early without
 * checks or counting.
 */
#include "support/FakeGraphics.h"

#include <algorithm>
#include <stdexcept>

namespace support {

using namespace platform;

TextureId FakeGraphics::createTexture(PixelSize size, PixelFormat format) {
    if (_lost) return 0;
    // The first id is 1, so 0 stays free for a failed creation and for a batch without a mask.
    _textures[++_lastId] = {size, format};
    _peakBytes = std::max(_peakBytes, textureBytes());
    return _lastId;
}

void FakeGraphics::upload(TextureId texture, int x, int y, const Bitmap& bitmap) {
    if (_lost) return;
    const PixelSize size = sizeOf(texture);
    if (bitmap.format != _textures.at(texture).format) throw std::logic_error("an upload of another format");
    // Touching the edge is allowed: in a texture 64 wide, a bitmap 4 wide fits at x = 60, and one
    // 5 wide throws.
    if (x < 0 || y < 0 || x + bitmap.width > size.width || y + bitmap.height > size.height) {
        throw std::logic_error("an upload reaches outside its texture");
    }
    ++_uploads;
}

void FakeGraphics::destroyTexture(TextureId texture) {
    if (_lost) return;
    // Called for its check alone, as `erase` would silently accept an unknown id.
    sizeOf(texture);
    _textures.erase(texture);
}

std::optional<Bitmap> FakeGraphics::readTexture(TextureId texture, PixelSize size) {
    if (_lost) return std::nullopt;
    const Made& made = _textures.at(texture);
    if (made.format != PixelFormat::RGBA8 || made.size.width != size.width || made.size.height != size.height) {
        throw std::logic_error("a read of another size or format");
    }
    ++_reads;
    return Bitmap{size.width, size.height, {}};
}

void FakeGraphics::drawFrame(PixelSize, std::span<const Vertex> vertices, std::span<const Batch> batches) {
    if (_lost) return;
    for (const Batch& batch : batches) {
        for (std::size_t slot = 0; slot < batch.textureCount; ++slot) sizeOf(batch.textures[slot]);
        if (batch.mask != 0) sizeOf(batch.mask);
    }
    ++_frames;
    _drawCalls = batches.size();
    // Room to spare, so that a count of allocations sees none of the fake's.
    _vertices.reserve(Batch::MAX_QUADS);
    _vertices.assign(vertices.begin(), vertices.end());
    // Must follow the assignment, because `quads` counts the vertices just stored.
    _fewestQuads = std::min(_fewestQuads, quads());
}

void FakeGraphics::loseContext() {
    _lost = true;
    // `_lastId` isn't reset, so ids from before the loss stay unknown after the context returns.
    _textures.clear();
}

void FakeGraphics::restoreContext() {
    // Cleared before the signal, so that listeners can create textures again at once.
    _lost = false;
    restored.emit();
}

std::size_t FakeGraphics::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, made] : _textures) {
        // The cast comes first, so the whole product is computed in `std::size_t`.
        bytes += static_cast<std::size_t>(made.size.width) * made.size.height * bytesPerPixel(made.format);
    }
    return bytes;
}

PixelSize FakeGraphics::sizeOf(TextureId texture) const {
    const auto found = _textures.find(texture);
    if (found == _textures.end()) throw std::logic_error("use of a texture that does not exist");
    return found->second.size;
}

}  // namespace support
