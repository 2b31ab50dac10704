/*
 * Cuts the page into horizontal shelves and hands out widths from the gaps in each. `allocate`
 * tries the shelves in use first, then cuts a new one from an empty shelf; `release` joins the
 * gaps again, and then the empty shelves. The order of shelves and gaps is what lets neighbours be
 * found and joined.
 */
#include "engine/ShelfPacker.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int HEIGHT_STEP = 8;

}  // namespace

using platform::PixelRect;
using platform::PixelSize;

ShelfPacker::ShelfPacker(int side) : _side(side), _shelves{{0, side, {{0, side}}}} {}

std::optional<PixelRect> ShelfPacker::allocate(PixelSize size) {
    if (size.width > _side) return std::nullopt;
    const int height = (size.height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
    for (Shelf& shelf : _shelves) {
        // A height of 20 rounds up to 24, so shelves of 24 to 36 serve. Empty ones are left to the
        // search below, which cuts them to height.
        if (shelf.height < height || shelf.height > height * 3 / 2 || isEmpty(shelf)) continue;
        if (const auto rect = takeFrom(shelf, size)) return rect;
    }

    auto free = std::find_if(_shelves.begin(), _shelves.end(),
                             [&](const Shelf& shelf) { return isEmpty(shelf) && shelf.height >= height; });
    if (free == _shelves.end()) return std::nullopt;
    // What is left over becomes an empty shelf below. `insert` may move the storage, so `free` is
    // taken anew from its result.
    if (const int rest = std::exchange(free->height, height) - height; rest > 0) {
        free = _shelves.insert(free + 1, {free->y + height, rest, {{0, _side}}}) - 1;
    }
    return takeFrom(*free, size);
}

std::optional<PixelRect> ShelfPacker::takeFrom(Shelf& shelf, PixelSize size) {
    const auto gap =
        std::find_if(shelf.gaps.begin(), shelf.gaps.end(), [&](Gap each) { return each.width >= size.width; });
    if (gap == shelf.gaps.end()) return std::nullopt;
    const PixelRect rect{gap->x, shelf.y, size.width, size.height};
    *gap = {gap->x + size.width, gap->width - size.width};
    if (gap->width == 0) shelf.gaps.erase(gap);
    return rect;
}

void ShelfPacker::release(const PixelRect& rect) {
    // `takeFrom` copies the shelf's `y` into the rectangle, so that alone finds the shelf again.
    auto& gaps =
        std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& shelf) { return shelf.y == rect.y; })->gaps;
    gaps.insert(std::find_if(gaps.begin(), gaps.end(), [&](Gap gap) { return gap.x > rect.x; }), {rect.x, rect.width});
    // Gaps {0, 10} and {30, 70} with {10, 20} given back end as {0, 100}: on a side of 100, an
    // empty shelf.
    for (auto gap = gaps.end() - 1; gap != gaps.begin(); --gap) {
        if (Gap& before = gap[-1]; before.x + before.width == gap->x) {
            before.width += gap->width;
            gap = gaps.erase(gap);
        }
    }
    for (auto shelf = _shelves.end() - 1; shelf != _shelves.begin(); --shelf) {
        if (Shelf& above = shelf[-1]; isEmpty(above) && isEmpty(*shelf)) {
            above.height += shelf->height;
            shelf = _shelves.erase(shelf);
        }
    }
}

}  // namespace engine
