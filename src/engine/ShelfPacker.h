#pragma once

#include <optional>
#include <vector>

#include "platform/Types.h"

namespace engine {

/// Hands out rectangles of a square page and takes them back. Those of like height share a shelf.
class ShelfPacker {
public:
    explicit ShelfPacker(int side);

    std::optional<platform::PixelRect> allocate(platform::PixelSize size);
    /// `rect` is one that `allocate` gave.
    void release(const platform::PixelRect& rect);
    bool isEmpty() const { return _shelves.size() == 1 && isEmpty(_shelves.front()); }

private:
    struct Gap {
        int x = 0;
        int width = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        std::vector<Gap> gaps;  ///< From left to right, and never touching.
    };

    bool isEmpty(const Shelf& shelf) const { return !shelf.gaps.empty() && shelf.gaps.front().width == _side; }
    static std::optional<platform::PixelRect> takeFrom(Shelf& shelf, platform::PixelSize size);

    int _side;
    std::vector<Shelf> _shelves;  ///< From top to bottom, covering the page; no two empty ones in a row.
};

}  // namespace engine
