/*
 * Works out which texels go to which box when a region is drawn at a given size. Each axis is
 * handled alone: `cuts` splits the inked part into three slices in nominal units, and `stretched`
 * maps those places to the wanted size. The constructor crosses both axes into quads and drops the
 * empty ones.
 */
#include "engine/Slices.h"

#include <algorithm>

namespace engine {
namespace {

/// A region along one of its axes, in units from the nominal box's edge.
struct Axis {
    float nominal = 0;
    float wanted = 0;
    float firstBorder = 0;
    float lastBorder = 0;
    // The ink is the stretch the texels cover, which may be less than the nominal box.
    float inkStart = 0;
    float inkLength = 0;

    /// Where the three slices begin and end; those that are not needed are empty.
    std::array<float, 4> cuts() const {
        // With nominal 100, borders of 20 and ink from 10 to 90, the cuts are 10, 20, 80, 90. The
        // clamps keep them in order when the ink starts or ends beyond a border.
        const float inkEnd = inkStart + inkLength;
        if (wanted == nominal || firstBorder + lastBorder == 0) return {inkStart, inkStart, inkEnd, inkEnd};
        const float first = std::clamp(firstBorder, inkStart, inkEnd);
        return {inkStart, first, std::clamp(nominal - lastBorder, first, inkEnd), inkEnd};
    }

    /// Borders keep their size until they meet, and then shrink together.
    float stretched(float place) const {
        const float borders = firstBorder + lastBorder;
        if (wanted == nominal) return place;
        // Borders that fill the box leave no middle to stretch, and the last line would divide by
        // zero or less.
        if (borders <= 0 || borders >= nominal) return place * wanted / nominal;
        // From 100 to 200 with borders of 20, place 50 goes to 100 and 80 to 180. At a wanted 20
        // the borders shrink by half, and both 20 and 80 go to 10.
        const float shrink = std::min(1.0F, wanted / borders);
        if (place <= firstBorder) return place * shrink;
        if (place >= nominal - lastBorder) return wanted - (nominal - place) * shrink;
        return firstBorder * shrink + (place - firstBorder) * (wanted - borders * shrink) / (nominal - borders);
    }
};

}  // namespace

Slices::Slices(const Region& region, Size size) {
    if (region.size.width <= 0 || region.size.height <= 0 || size.width <= 0 || size.height <= 0) return;
    const Insets insets = region.insets.value_or(Insets{});
    const float density = region.density;
    const Axis across{region.size.width, size.width,      insets.left,
                      insets.right,      region.offset.x, region.texels.width / density};
    const Axis down{region.size.height, size.height,     insets.top,
                    insets.bottom,      region.offset.y, region.texels.height / density};
    const auto xs = across.cuts();
    const auto ys = down.cuts();

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Point corner{across.stretched(xs[column]), down.stretched(ys[row])};
            const Rect box{corner.x, corner.y, across.stretched(xs[column + 1]) - corner.x,
                           down.stretched(ys[row + 1]) - corner.y};
            if (box.isEmpty()) continue;
            // The texels begin where the ink does, so places count from the first cut.
            const Point texel = region.texels.origin() + Point{xs[column] - xs[0], ys[row] - ys[0]} * density;
            _slices[_count++] = {
                box, {texel.x, texel.y, (xs[column + 1] - xs[column]) * density, (ys[row + 1] - ys[row]) * density}};
        }
    }
}

}  // namespace engine
