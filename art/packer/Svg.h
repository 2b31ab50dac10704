#pragma once

#include "packer/Picture.h"

#include <string_view>

namespace art {

/// Draws an SVG document (a whole `<svg>` element with a viewBox) into the box (0, 0, width, height) of `canvas`.
/// Throws on a document that does not parse.
void drawSvg(cairo_t* canvas, std::string_view svg, double width, double height);

/// The document as a picture of that many pixels.
Picture renderSvg(std::string_view svg, int width, int height);

}  // namespace art
