#pragma once

#include "props/draw/Sketch.h"

namespace art::props {

enum class Grain { WOOD, BURL, STRIPED, CANE, MARBLE, BRUSHED, FELT, LEATHER, LACQUER };

/// What a part of a board is made of: a grain that runs between two colours.
struct Material {
    Grain grain;
    Colour dark;
    Colour light;

    /// The colour at a point of an endless sheet whose grain runs along y.
    Colour colourAt(Point point) const;

    /// Fills the current path, and keeps it. Pieces with different `cut` come from different places of the sheet;
    /// `degrees` turns the grain.
    void fill(cairo_t* canvas, int cut = 0, double degrees = 0) const;
};

}  // namespace art::props
