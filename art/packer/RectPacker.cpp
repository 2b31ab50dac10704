/*
 * Packs rectangles into a texture by trying several widths and keeping the cheapest result. For
 * each width packInto places the rectangles one by one in a list of free rectangles, and occupy
 * updates that list after each placement. The free rectangles may overlap each other, so a space
 * is found whichever way it is cut.
 */
#include "packer/RectPacker.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace art {
namespace {

int right(const PixelRect& rect) {
    return rect.x + rect.width;
}

int bottom(const PixelRect& rect) {
    return rect.y + rect.height;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && right(inner) <= right(outer) && bottom(inner) <= bottom(outer);
}

/// Takes `used` out of the free space, which is kept as the list of its maximal rectangles.
void occupy(std::vector<PixelRect>& free, const PixelRect& used) {
    std::vector<PixelRect> pieces;
    // Each free rectangle that is hit gives way to the strips left, right, above and below, at its
    // full length. Taking 4 x 3 from the corner of 10 x 10 leaves {4, 0, 6, 10} and {0, 3, 10, 7};
    // the other two are empty and dropped below.
    std::erase_if(free, [&](const PixelRect& space) {
        if (used.x >= right(space) || right(used) <= space.x || used.y >= bottom(space) || bottom(used) <= space.y) {
            return false;
        }
        pieces.push_back({space.x, space.y, used.x - space.x, space.height});
        pieces.push_back({right(used), space.y, right(space) - right(used), space.height});
        pieces.push_back({space.x, space.y, space.width, used.y - space.y});
        pieces.push_back({space.x, bottom(used), space.width, bottom(space) - bottom(used)});
        return true;
    });
    // A piece inside a free rectangle is skipped, and free rectangles inside a piece are erased,
    // so none in the list contains another.
    for (const PixelRect& piece : pieces) {
        if (piece.width > 0 && piece.height > 0 &&
            std::none_of(free.begin(), free.end(), [&](const PixelRect& space) { return contains(space, piece); })) {
            std::erase_if(free, [&](const PixelRect& space) { return contains(piece, space); });
            free.push_back(piece);
        }
    }
}

/// Places the rectangles, tallest first, each as high and then as far left as it goes.
std::optional<PixelRect> packInto(std::vector<PixelRect>& rects, int width, int height) {
    // Sorts indices, not rectangles, so that the caller's order stays.
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return rects[a].height > rects[b].height; });

    std::vector<PixelRect> free{{0, 0, width, height}};
    // Starts at 2 x 2, so the extent is never empty, even without rectangles.
    PixelRect extent{0, 0, 2, 2};
    for (const std::size_t index : order) {
        PixelRect& rect = rects[index];
        if (rect.width == 0) {
            continue;
        }
        const PixelRect* best = nullptr;
        for (const PixelRect& space : free) {
            if (space.width >= rect.width && space.height >= rect.height &&
                (!best || std::tie(space.y, space.x) < std::tie(best->y, best->x))) {
                best = &space;
            }
        }
        if (!best) {
            return std::nullopt;
        }
        // best points into free, so it must be read before occupy changes the list.
        rect.x = best->x;
        rect.y = best->y;
        extent.width = std::max(extent.width, right(rect));
        extent.height = std::max(extent.height, bottom(rect));
        occupy(free, rect);
    }
    return extent;
}

}  // namespace

// Tries sixteenths of the largest side: 128, 256 and so on up to 2048 for 2048. Each attempt works
// on a copy, so rects stays as it was when nothing fits.
std::optional<PixelRect> packRects(std::vector<PixelRect>& rects, int largestSide) {
    constexpr int WIDTHS_TRIED = 16;
    // The perimeter term prefers a squarish texture to a strip of nearly the same area.
    const auto cost = [](const PixelRect& size) { return size.width * size.height + 64 * (size.width + size.height); };
    // By this cost 512 x 512 (327680) beats 2048 x 128 (401408), though their areas are equal.
    std::optional<PixelRect> best;
    for (int step = 1; step <= WIDTHS_TRIED; ++step) {
        std::vector<PixelRect> attempt = rects;
        const auto extent = packInto(attempt, largestSide * step / WIDTHS_TRIED, largestSide);
        if (extent && (!best || cost(*extent) < cost(*best))) {
            best = extent;
            rects = std::move(attempt);
        }
    }
    return best;
}

}  // namespace art
