#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "platform/Graphics.h"

namespace engine {

class Surface;

/// One frame's quads, in as few batches as their order allows. Two equal lists give the same picture.
/// It keeps its memory from frame to frame.
class DrawList {
public:
    using Corners = std::array<platform::Vertex, 4>;

    DrawList();

    /// Empties the list for a new frame, which gives it a new `number`.
    void reset(platform::PixelSize window);
    /// `surface` and `mask` may be null. The quad is cut to `scissor`, which a quad that is already within its clip
    /// does without: that keeps it in the running batch.
    void add(Corners corners, const Surface* surface, const Surface* mask, const Rect* scissor);
    /// For drawing the surface: whether its pixels are there, as `Surface::isReadyToDraw` tells, noting that this
    /// frame wanted them.
    bool want(const Surface& surface);

    /// A stretch of the list: quads and the surfaces wanted, each from its first on.
    struct Part {
        std::size_t firstQuad = 0;
        std::size_t quads = 0;
        std::size_t firstWanted = 0;
        std::size_t wanted = 0;
    };
    /// Where the next quad and the next surface wanted go.
    Part end() const { return {.firstQuad = quadCount(), .firstWanted = _wanted.size()}; }
    /// From `start`, an `end` before, to here.
    Part since(const Part& start) const;
    /// Whether the surfaces wanted in that part of the list are in video memory where they were then, so that its
    /// quads would be drawn alike now; if so, they are wanted again.
    bool canDrawAgain(const Part& part) const;
    /// Adds again, as they were added to `other`, that part of it, and answers where it now lies. `other` must not
    /// be this list.
    Part addFrom(const DrawList& other, const Part& part);
    void drawOn(platform::Graphics& graphics) const { graphics.drawFrame(_window, _vertices, _batches); }

    /// Tells one frame's list from every other's, and never 0.
    std::uint64_t number() const { return _number; }
    std::size_t quadCount() const { return _vertices.size() / 4; }
    const std::vector<platform::Vertex>& vertices() const { return _vertices; }

    /// Whether the two give the same picture.
    bool operator==(const DrawList& other) const {
        return _window == other._window && _pixelsUsed == other._pixelsUsed && _batches == other._batches &&
               _vertices == other._vertices;
    }

private:
    /// What a quad was drawn with, besides its corners.
    struct Source {
        const Surface* surface = nullptr;
        const Surface* mask = nullptr;
        std::optional<Rect> scissor;
    };

    void noteUse(const Surface* surface);

    std::uint64_t _number = 0;
    std::vector<Source> _sources;
    std::vector<const Surface*> _wanted;
    platform::PixelSize _window;
    std::uint64_t _pixelsUsed = 0;  ///< A hash of the bitmaps: another text may take the very place of the last.
    bool _lastWasLarge = false;
    std::vector<platform::Batch> _batches;
    std::vector<platform::Vertex> _vertices;
};

}  // namespace engine
