#pragma once

#include <array>

#include "engine/Texture.h"

namespace engine {

struct Slice {
    Rect box;  ///< From the nominal box's corner.
    Rect texels;
};

/// The quads that show a region at a size: one, or up to nine for a stretched nine-slice.
class Slices {
public:
    Slices(const Region& region, Size size);

    const Slice* begin() const { return _slices.data(); }
    const Slice* end() const { return _slices.data() + _count; }

private:
    std::array<Slice, 9> _slices;
    std::size_t _count = 0;
};

}  // namespace engine
