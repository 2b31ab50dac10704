/*
 * Keeps a drawing as pixels at a fixed density while callers work in design units, and offers
 * cairo helpers for colours and paths. Drawing goes through canvas(), which hides the density and
 * the bleed; shade() and addShadow() change the pixels directly. Order matters, because a shadow
 * is made from what is there when it is added. paintOn(), picture() and region() read the result
 * without changing it.
 */
#include "props/draw/Sketch.h"

#include "props/draw/Noise.h"

#include <cmath>
#include <vector>

namespace art::props {
namespace {

// Rounds up, so that a part of a pixel gets a whole one. The small allowance keeps a product that
// rounding left a hair too high, such as 128.0000000001, at 128 instead of 129.
int pixelsFor(double units, double density) {
    return static_cast<int>(std::ceil(units * density - 1e-6));
}

/// A box blur along the rows that also transposes, so that doing it twice blurs both ways.
std::vector<double> blurAndTranspose(const std::vector<double>& values, int width, int height, int radius) {
    std::vector<double> result(values.size());
    for (int y = 0; y < height; ++y) {
        // Beyond the row everything counts as 0, so silhouettes fade out towards the picture's
        // edge.
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0.0; };
        double sum = 0;
        // A running sum over 2 * radius + 1 values; it starts left of the row so that the window
        // is filled by the time x is 0. With radius 1, the row 3, 6, 9 gives 3, 6, 5.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) result[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

}  // namespace

// The bleed lies on both sides: 80 units with a bleed of 6 make 92 units, or 184 pixels.
Sketch::Sketch(double width, double height, double bleed)
    : _width(width),
      _height(height),
      _bleed(bleed),
      _picture(pixelsFor(width + 2 * bleed, DENSITY), pixelsFor(height + 2 * bleed, DENSITY)) {}

// Each call makes a new context, so transformations from earlier drawing don't pile up. The shift
// comes after the scaling and is therefore in units: with a bleed of 6, the origin is at pixel 12.
Canvas Sketch::canvas() {
    Canvas canvas = _picture.canvas();
    cairo_scale(canvas.get(), DENSITY, DENSITY);
    cairo_translate(canvas.get(), _bleed, _bleed);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    return canvas;
}

Sketch& Sketch::shade(const std::function<Colour(Point)>& shader, int samples) {
    // Samples sit in the middle of their share of the pixel: without bleed, a single sample of
    // pixel 0 lies at 0.25 units.
    const auto position = [&](int pixel, int sample) { return (pixel + (sample + 0.5) / samples) / DENSITY - _bleed; };
    for (int y = 0; y < _picture.height(); ++y) {
        for (int x = 0; x < _picture.width(); ++x) {
            Colour sum;
            for (int i = 0; i < samples * samples; ++i) {
                sum = sum + shader({position(x, i % samples), position(y, i / samples)});
            }
            // Colours carry their alpha multiplied in, so a plain average weights them correctly.
            // The result goes over the pixels already there.
            _picture.at(x, y) = sum.faded(1.0 / (samples * samples)).over(Colour::ofPixel(_picture.at(x, y))).toPixel();
        }
    }
    return *this;
}

// Cairo applies the last transformation first: the centre of `other` moves to the origin, is
// scaled and turned there, and then goes to `where`.
Sketch& Sketch::place(const Sketch& other, Point where, double scale, double degrees, double opacity) {
    const Canvas target = canvas();
    cairo_translate(target.get(), where.x, where.y);
    cairo_rotate(target.get(), degrees / 360 * TURN);
    cairo_scale(target.get(), scale, scale);
    cairo_translate(target.get(), -other.centre().x, -other.centre().y);
    other.paintOn(target.get(), opacity);
    return *this;
}

Sketch& Sketch::addShadow(double blur, double drop, Colour colour) {
    const int width = _picture.width();
    const int height = _picture.height();
    std::vector<double> silhouette;
    for (const uint32_t pixel : _picture.pixels()) silhouette.push_back(Colour::ofPixel(pixel).alpha);
    const int radius = pixelsFor(blur / 2, DENSITY);
    // Three box blurs come close to a Gaussian one. The inner call returns the picture transposed,
    // so the outer one takes height and width swapped and turns it back.
    for (int pass = 0; pass < 3; ++pass) {
        silhouette = blurAndTranspose(blurAndTranspose(silhouette, width, height, radius), height, width, radius);
    }
    const int shift = pixelsFor(drop, DENSITY);
    // Starting at `shift` keeps the row read from the silhouette from going negative. A shadow
    // that reaches past the picture is cut off, so the bleed must have room for it.
    for (int y = shift; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour shadow = colour.faded(silhouette[(y - shift) * width + x]);
            _picture.at(x, y) = Colour::ofPixel(_picture.at(x, y)).over(shadow).toPixel();
        }
    }
    return *this;
}

// Undoes the bleed and the density, so that one unit here is one unit of the target. Saving and
// restoring leaves the caller's transformation and source as they were.
void Sketch::paintOn(cairo_t* target, double opacity) const {
    cairo_save(target);
    cairo_translate(target, -_bleed, -_bleed);
    cairo_scale(target, 1 / DENSITY, 1 / DENSITY);
    _picture.setAsSource(target);
    cairo_paint_with_alpha(target, opacity);
    cairo_restore(target);
}

Colour Sketch::colourAt(Point point) const {
    // Pixel centres lie at halves, hence the 0.5. The upper limit keeps `left + 1` inside: of 100
    // pixels, `left` is at most 98. The picture needs at least two pixels each way.
    const double x = std::clamp((point.x + _bleed) * DENSITY - 0.5, 0.0, _picture.width() - 1.001);
    const double y = std::clamp((point.y + _bleed) * DENSITY - 0.5, 0.0, _picture.height() - 1.001);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const auto along = [&](int row) {
        return Colour::ofPixel(_picture.at(left, row)).mixed(Colour::ofPixel(_picture.at(left + 1, row)), x - left);
    };
    return along(top).mixed(along(top + 1), y - top);
}

Picture Sketch::picture(double density) const {
    Picture reduced(pixelsFor(_width + 2 * _bleed, density), pixelsFor(_height + 2 * _bleed, density));
    const Canvas target = reduced.canvas();
    cairo_scale(target.get(), density / DENSITY, density / DENSITY);
    _picture.setAsSource(target.get());
    // Without padding, the filter would mix transparency from outside into the edge pixels.
    cairo_pattern_set_extend(cairo_get_source(target.get()), CAIRO_EXTEND_PAD);
    cairo_paint(target.get());
    return reduced;
}

Region Sketch::region(std::string name, double density) const {
    return Region{std::move(name), picture(density), {density, _width, _height, -_bleed, -_bleed}}.trimmed();
}

// Cairo expects colours without alpha multiplied in, so it is divided out: a red of 0.3 at alpha
// 0.5 is passed as 0.6. The lower limit avoids dividing by zero for a transparent colour.
void setColour(cairo_t* canvas, Colour colour) {
    const Colour straight = colour.faded(1 / std::max(colour.alpha, 1e-6));
    cairo_set_source_rgba(canvas, straight.red, straight.green, straight.blue, colour.alpha);
}

void fill(cairo_t* canvas, Colour colour) {
    setColour(canvas, colour);
    cairo_fill_preserve(canvas);
}

void stroke(cairo_t* canvas, Colour colour, double width) {
    setColour(canvas, colour);
    cairo_set_line_width(canvas, width);
    cairo_stroke_preserve(canvas);
}

// Fills and strokes keep their path, and cairo_arc would draw a line to the circle from where that
// ended; hence the new path.
void traceCircle(cairo_t* canvas, Point centre, double radius) {
    cairo_new_path(canvas);
    cairo_arc(canvas, centre.x, centre.y, radius, 0, TURN);
}

void traceBox(cairo_t* canvas, Point corner, double width, double height, double radius) {
    const double left = corner.x + radius;
    const double top = corner.y + radius;
    const double right = corner.x + width - radius;
    const double bottom = corner.y + height - radius;
    cairo_new_path(canvas);
    double angle = 0;
    // Begins at the bottom right, because angle 0 points right and angles grow clockwise with y
    // downwards. Cairo joins the arcs with lines, which become the sides.
    for (const Point pivot : {Point{right, bottom}, Point{left, bottom}, Point{left, top}, Point{right, top}}) {
        cairo_arc(canvas, pivot.x, pivot.y, radius, angle, angle + TURN / 4);
        angle += TURN / 4;
    }
    cairo_close_path(canvas);
}

void traceLines(cairo_t* canvas, std::initializer_list<Point> points) {
    cairo_new_path(canvas);
    for (const Point point : points) cairo_line_to(canvas, point.x, point.y);
}

// Measures from an inner box smaller by `radius`. For half sizes of 5 and radius 1, the point (7,
// 8) gives 3 and 4, so 5 - 1 = 4; the centre gives -5.
double distanceToBox(Point point, double halfWidth, double halfHeight, double radius) {
    const double x = std::abs(point.x) - halfWidth + radius;
    const double y = std::abs(point.y) - halfHeight + radius;
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
}

}  // namespace art::props
