/*
 * Cuts margins off a region's picture while its nominal box stays where it was. Both ways of
 * trimming choose a pixel rectangle and leave the cutting and the shift of the offsets to
 * croppedTo.
 */
#include "packer/Region.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

Region croppedTo(const Region& region, PixelRect bounds) {
    Region result{region.name, region.picture.cropped(bounds), region.geometry};
    // Cutting 6 pixels from the left at density 2 moves the offset by 3 units.
    result.geometry.offsetX += bounds.x / region.geometry.density;
    result.geometry.offsetY += bounds.y / region.geometry.density;
    return result;
}

}  // namespace

Region Region::of(std::string name, Picture picture, double density) {
    const Geometry geometry{
        .density = density, .width = picture.width() / density, .height = picture.height() / density};
    return {std::move(name), std::move(picture), geometry};
}

Region Region::trimmed() const {
    return croppedTo(*this, picture.visibleBounds());
}

Region Region::trimmedToBox() const {
    // Turns a box edge into a pixel column or row, kept within the picture. The box starts at
    // minus the offset: -4 units at density 2 is pixel 8.
    const auto pixel = [&](double units, int limit) {
        return std::clamp(static_cast<int>(std::lround(units * geometry.density)), 0, limit);
    };
    const PixelRect visible = picture.visibleBounds();
    const int left = std::min(visible.x, pixel(-geometry.offsetX, picture.width()));
    const int top = std::min(visible.y, pixel(-geometry.offsetY, picture.height()));
    // Taking the outer of the two edges keeps visible pixels beyond the box, such as a shadow.
    const int right = std::max(visible.x + visible.width, pixel(geometry.width - geometry.offsetX, picture.width()));
    const int bottom =
        std::max(visible.y + visible.height, pixel(geometry.height - geometry.offsetY, picture.height()));
    return croppedTo(*this, {left, top, right - left, bottom - top});
}

}  // namespace art
