#pragma once

#include <array>
#include <cstdint>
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

    void reset(platform::PixelSize window);
    /// `surface` and `mask` may be null. The quad is cut to `scissor`, which a quad that is already within its clip
    /// does without: that keeps it in the running batch.
    void add(Corners corners, const Surface* surface, const Surface* mask, const Rect* scissor);
    void drawOn(platform::Graphics& graphics) const { graphics.drawFrame(_window, _vertices, _batches); }

    bool operator==(const DrawList&) const = default;

private:
    void noteUse(const Surface* surface);

    platform::PixelSize _window;
    std::uint64_t _pixelsUsed = 0;  ///< A hash of the bitmaps: another text may take the very place of the last.
    bool _lastWasLarge = false;
    std::vector<platform::Batch> _batches;
    std::vector<platform::Vertex> _vertices;
};

}  // namespace engine
