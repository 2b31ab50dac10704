#pragma once

#include "props/board/Skin.h"

namespace art::props {

/// A turned checker lying flat, 46 units square at a `zoom` of 1, with its shadow in the bleed.
Sketch drawChecker(const CheckerStyle& style, const Sketch& emblem, double zoom);

/// A checker standing on its edge, `diameter` wide, with its top left corner at `corner`.
Sketch drawCheckerOnEdge(const CheckerStyle& style, Point corner, double diameter);

/// The light round a checker that is being dragged, and the ring round one that can move. The game puts their
/// corner 12 units left of the checker's and 13 above.
Sketch drawGlow();
Sketch drawHint();

/// The ghost that marks where a checker may go.
Sketch drawGhost();

}  // namespace art::props
