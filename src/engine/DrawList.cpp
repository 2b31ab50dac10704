/*
 * Gathers a frame's quads into batches that share a mask, a scissor and a limited set of textures.
 * After reset(), want() notes the surfaces asked for and add() appends quads, each with a record
 * of what it was drawn with. These records let a later list test a stretch of this one with
 * canDrawAgain() and replay it with addFrom(). Surfaces are kept as plain pointers, so they must
 * still exist when that happens.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/Surface.h"

namespace engine {
namespace {

using platform::Batch;
using platform::TextureId;

/// More than a full screen needs, so that the list does not grow in the middle of an animation.
constexpr std::size_t USUAL_QUADS = 2048;
constexpr std::size_t USUAL_BATCHES = 128;
/// Of the window's area.
constexpr float LARGE_SHARE = 1.0F / 8;

// Twice the triangle of corners 0, 1 and 2, which is the whole area of a parallelogram, turned or
// not. Corners 1 and 2 must both be neighbours of corner 0.
float areaOf(const DrawList::Corners& corners) {
    const Point across{corners[1].x - corners[0].x, corners[1].y - corners[0].y};
    const Point down{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    return std::abs(across.x * down.y - across.y * down.x);
}

/// The batch's `textureCount` if it does not have the texture yet.
std::size_t slotOf(const Batch& batch, TextureId texture) {
    const TextureId* first = batch.textures.data();
    return static_cast<std::size_t>(std::find(first, first + batch.textureCount, texture) - first);
}

}  // namespace

DrawList::DrawList() {
    _vertices.reserve(USUAL_QUADS * 4);
    _sources.reserve(USUAL_QUADS);
    _wanted.reserve(USUAL_QUADS);
    _batches.reserve(USUAL_BATCHES);
}

void DrawList::reset(platform::PixelSize window) {
    static std::uint64_t lists = 0;
    _number = ++lists;
    _sources.clear();
    _wanted.clear();
    _window = window;
    _pixelsUsed = 0;
    _lastWasLarge = false;
    _batches.clear();
    _vertices.clear();
}

void DrawList::add(Corners corners, const Surface* surface, const Surface* mask, const Rect* scissor) {
    const TextureId texture = surface ? surface->slot().texture : 0;
    // What a new batch would be. It also serves to compare with the last batch, even when it is
    // not added.
    const Batch fresh{
        .firstQuad = _vertices.size() / 4,
        .mask = mask ? mask->slot().texture : 0,
        .scissor = scissor ? nearestPixels(*scissor) : platform::PixelRect{0, 0, _window.width, _window.height}};
    // Without a GPU every pixel pays for each texture of its batch, so the few large quads get batches of their own.
    const bool large = areaOf(corners) > static_cast<float>(_window.width * _window.height) * LARGE_SHARE;
    // A large quad starts a batch, and so does the quad after it. In a window of 1000 x 800 the
    // limit is 100000, so 400 x 300 counts as large.
    const bool apart = std::exchange(_lastWasLarge, large) || large;
    // Only the last batch is asked, since joining an earlier one would change the drawing order. A
    // full batch still takes a quad whose texture it already has.
    const auto takes = [&](const Batch& batch) {
        return batch.mask == fresh.mask && batch.scissor == fresh.scissor && batch.quadCount < Batch::MAX_QUADS &&
               (!surface || slotOf(batch, texture) < Batch::MAX_TEXTURES);
    };
    if (_batches.empty() || apart || !takes(_batches.back())) _batches.push_back(fresh);

    Batch& batch = _batches.back();
    if (surface) {
        const std::size_t slot = slotOf(batch, texture);
        if (slot == batch.textureCount) batch.textures[batch.textureCount++] = texture;
        // The slot depends on the batch, so it is written here. Without a surface the corners keep
        // the slot they came with.
        for (platform::Vertex& corner : corners) corner.slot = static_cast<std::uint8_t>(slot);
    }
    ++batch.quadCount;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // The scissor is copied, since the caller's may not last, and before rounding, so that a
    // replay starts from the same values.
    _sources.push_back({surface, mask, scissor ? std::optional(*scissor) : std::nullopt});
    noteUse(surface);
    noteUse(mask);
}

bool DrawList::want(const Surface& surface) {
    // Noted even if the pixels are not there, so that canDrawAgain() checks this surface too.
    _wanted.push_back(&surface);
    return surface.isReadyToDraw();
}

DrawList::Part DrawList::since(const Part& start) const {
    // Both ends must come from this list, with no reset() between them.
    const Part here = end();
    return {start.firstQuad, here.firstQuad - start.firstQuad, start.firstWanted, here.firstWanted - start.firstWanted};
}

bool DrawList::canDrawAgain(const Part& part) const {
    // A part that reaches past the end cannot belong to the present contents.
    if (part.firstQuad + part.quads > quadCount() || part.firstWanted + part.wanted > _wanted.size()) return false;
    const auto begin = _wanted.begin() + static_cast<std::ptrdiff_t>(part.firstWanted);
    const auto end = begin + static_cast<std::ptrdiff_t>(part.wanted);
    // Pixels that were put away come back to another place, if at all.
    if (!std::all_of(begin, end, [](const Surface* surface) { return !surface->isPutAway() && surface->isResident(); }))
        return false;
    // Called for the asking itself, not the answer, and only once all surfaces have passed.
    std::for_each(begin, end, [](const Surface* surface) { surface->isReadyToDraw(); });
    return true;
}

DrawList::Part DrawList::addFrom(const DrawList& other, const Part& part) {
    const Part start = end();
    const auto wanted = other._wanted.begin() + static_cast<std::ptrdiff_t>(part.firstWanted);
    _wanted.insert(_wanted.end(), wanted, wanted + static_cast<std::ptrdiff_t>(part.wanted));
    // Goes through add() rather than copying batches, since the quads may join this list's last
    // batch and get other texture slots there.
    for (std::size_t quad = part.firstQuad; quad < part.firstQuad + part.quads; ++quad) {
        const Source& source = other._sources[quad];
        Corners corners;
        std::copy_n(other._vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4), 4, corners.begin());
        add(corners, source.surface, source.mask, source.scissor ? &*source.scissor : nullptr);
    }
    return since(start);
}

void DrawList::noteUse(const Surface* surface) {
    constexpr std::uint64_t PRIME = 1099511628211U;
    // The multiplication makes the order of use count, not just the set of bitmaps. A null surface
    // or mask leaves the hash as it is.
    if (surface) _pixelsUsed = (_pixelsUsed ^ surface->slot().serial) * PRIME;
}

}  // namespace engine
