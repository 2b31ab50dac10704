#pragma once

#include "packer/Region.h"
#include "props/draw/Colour.h"

#include <functional>
#include <string>

namespace art::props {

struct Point {
    double x = 0;
    double y = 0;
};

/// A picture that is drawn in design units: a nominal box, and a bleed round it for shadows and glows.
/// It is drawn once, at the finest density, and reduced for the smaller scale.
class Sketch {
public:
    static constexpr double DENSITY = 2;

    Sketch(double width, double height, double bleed = 0);

    double width() const { return _width; }
    double height() const { return _height; }
    Point centre() const { return {_width / 2, _height / 2}; }

    /// A context in design units whose origin is the corner of the nominal box.
    Canvas canvas();

    /// Lays `shader`'s colours over the whole sketch, averaging `samples` x `samples` points for each pixel.
    Sketch& shade(const std::function<Colour(Point)>& shader, int samples = 1);

    /// Draws `other` with its centre at `where`, turned clockwise by `degrees`.
    Sketch& place(const Sketch& other, Point where, double scale = 1, double degrees = 0, double opacity = 1);

    /// Puts a blurred silhouette of what has been drawn beneath it, `drop` units lower.
    Sketch& addShadow(double blur, double drop, Colour colour);

    /// Paints this sketch on another context, with the nominal box's corner at that context's origin.
    void paintOn(cairo_t* target, double opacity = 1) const;

    /// The colour at any point, filtered; beyond the edge, that of the edge.
    Colour colourAt(Point point) const;

    /// The pixels, bleed included.
    Picture picture(double density = DENSITY) const;
    Region region(std::string name, double density = DENSITY) const;

private:
    double _width;
    double _height;
    double _bleed;
    Picture _picture;
};

void setColour(cairo_t* canvas, Colour colour);

/// Fills or strokes the current path and keeps it, so that both can be done in turn.
void fill(cairo_t* canvas, Colour colour);
void stroke(cairo_t* canvas, Colour colour, double width);

/// Each starts a new path.
void traceCircle(cairo_t* canvas, Point centre, double radius);
void traceBox(cairo_t* canvas, Point corner, double width, double height, double radius = 0);
void traceLines(cairo_t* canvas, std::initializer_list<Point> points);

/// The signed distance from a box with rounded corners round the origin; negative inside.
double distanceToBox(Point point, double halfWidth, double halfHeight, double radius);

/// How much of a pixel a shape covers whose edge is `distance` units away.
inline double coverage(double distance) {
    return std::clamp(0.5 - distance * Sketch::DENSITY * 0.8, 0.0, 1.0);
}

}  // namespace art::props
