/*
 * Holds pixels in memory that Cairo can draw on directly. canvas and setAsSource wrap the same
 * vector in a short-lived surface without copying, while cropped and visibleBounds work on the
 * pixels themselves.
 */
#include "packer/Picture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace art {
namespace {

// A row of this many pixels takes 65536 bytes, so the stride in createSurface fits an int.
constexpr int LARGEST_SIDE = 16384;

}  // namespace

Picture::Picture(int width, int height) : _width(width), _height(height) {
    if (width < 1 || height < 1 || width > LARGEST_SIDE || height > LARGEST_SIDE) {
        throw std::runtime_error("a picture cannot measure " + std::to_string(width) + " x " + std::to_string(height));
    }
    // The new elements are zero, which is transparent black.
    _pixels.resize(static_cast<std::size_t>(width) * height);
}

// The surface borrows the pixels, so the vector must not be reallocated while it is in use. The
// caller releases the surface.
cairo_surface_t* Picture::createSurface() const {
    // Cairo has no read-only surfaces; only canvas(), which is not const, lets it write.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(_pixels.data()));
    return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, _width, _height, _width * 4);
}

Canvas Picture::canvas() {
    cairo_surface_t* surface = createSurface();
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // The context keeps its own reference, so the surface lives until the canvas is destroyed.
    cairo_surface_destroy(surface);
    return canvas;
}

void Picture::setAsSource(cairo_t* canvas, double x, double y) const {
    cairo_surface_t* surface = createSurface();
    cairo_set_source_surface(canvas, surface, x, y);
    cairo_surface_destroy(surface);
}

// The area must lie inside the picture, as at() checks nothing; an empty area makes the
// constructor throw.
Picture Picture::cropped(PixelRect area) const {
    Picture part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            part.at(x, y) = at(area.x + x, area.y + y);
        }
    }
    return part;
}

PixelRect Picture::visibleBounds() const {
    int left = _width;
    int top = _height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y) >> 24 != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows only go down, so the latest one is the lowest.
                bottom = y;
            }
        }
    }
    // One pixel stands for an empty picture because a side of 0 is refused. Visible columns 3 to 7
    // give x 3 and width 5.
    return right < 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace art
