#pragma once

#include "packer/Picture.h"

#include <optional>
#include <string>

namespace art {

/// The borders of a nine-slice that keep their size, in design units from the edges of the nominal box.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Where a region's pixels lie in design units.
struct Geometry {
    /// Pixels to a design unit.
    double density = 1;
    /// The nominal box: what the game measures, lays out and takes touches on.
    double width = 0;
    double height = 0;
    /// The pixels' corner relative to the nominal box; negative where a shadow bleeds outside it.
    double offsetX = 0;
    double offsetY = 0;
    std::optional<Insets> insets = {};

    bool operator==(const Geometry&) const = default;
};

/// A named picture of an atlas.
struct Region {
    std::string name;
    Picture picture;
    Geometry geometry;

    /// A region whose nominal box is the whole picture.
    static Region of(std::string name, Picture picture, double density);

    /// The same region without its transparent margins; the nominal box stays.
    Region trimmed() const;
    /// Likewise, but only margins outside the nominal box go.
    Region trimmedToBox() const;
};

}  // namespace art
