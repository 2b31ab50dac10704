#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace art {

/// A Cairo context that draws on a Picture. It must not outlive the picture.
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in Cairo's ARGB32 form: 0xAARRGGBB with premultiplied alpha, row after row.
class Picture {
public:
    Picture() = default;
    /// A transparent picture.
    Picture(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    std::uint32_t& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::uint32_t at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::vector<std::uint32_t>& pixels() { return _pixels; }
    const std::vector<std::uint32_t>& pixels() const { return _pixels; }

    Canvas canvas();
    /// Makes this picture the source of `canvas`, with its corner at (x, y). It must outlive that use.
    void setAsSource(cairo_t* canvas, double x = 0, double y = 0) const;

    Picture cropped(PixelRect area) const;
    /// The smallest rectangle that holds every visible pixel; one pixel for an empty picture.
    PixelRect visibleBounds() const;

    bool operator==(const Picture&) const = default;

private:
    cairo_surface_t* createSurface() const;

    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace art
