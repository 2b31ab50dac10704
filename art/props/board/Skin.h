#pragma once

#include "props/board/Material.h"

#include <array>
#include <vector>

namespace art::props {

/// The outline of a board's points.
enum class PointShape { SPEAR, OGEE, LANCET };

/// What runs along the middle of the frame.
enum class Trim { MOSAIC, STITCHES, RIVETS, STRIPE };

/// One side's checkers.
struct CheckerStyle {
    Material body;
    /// The inlaid ring and the emblem.
    Colour inlay;
};

/// The look of a board and its checkers.
struct Skin {
    /// As in the items table.
    std::string name;
    Material frame;
    Material field;
    std::array<Material, 2> points;
    /// The lining of the trays, and the ground of the medallions and the trim.
    Material lining;
    /// Hinges, stringing and ornaments.
    Colour metal;
    PointShape shape;
    Trim trim;
    /// A drawing of emblems.svg.
    std::string emblem;
    /// How strongly the emblem is woven into the field; 0 for a plain one.
    double weave;
    CheckerStyle mine;
    CheckerStyle opponents;
};

/// Every skin; the default comes first.
const std::vector<Skin>& skins();

}  // namespace art::props
