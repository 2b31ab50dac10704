#pragma once

#include "props/draw/Sketch.h"

namespace art::props {

/// One line of text. `font` is a Pango description such as "PT Sans Bold"; the text is made smaller than `size`
/// where it would be wider than `widest`.
struct Line {
    std::string text;
    std::string font;
    double size = 20;
    double widest = 1000;
};

/// Starts a path of the line's outlines, with the middle of its ink at `centre`.
void traceText(cairo_t* canvas, const Line& line, Point centre);

/// Plain lettering.
void write(Sketch& sketch, const Line& line, Point centre, Colour colour);

/// Raised gold lettering with a dark edge.
void writeInGold(Sketch& sketch, const Line& line, Point centre);

/// A picture of the colour emoji font, `size` units square. It is sharp up to about 70 units.
Sketch emoji(const std::string& characters, double size);

}  // namespace art::props
