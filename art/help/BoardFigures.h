#pragma once

#include "props/draw/Publish.h"

namespace art {

/// The help pictures of the default board, without their marks: the two start positions, a hit and bearing off.
props::Sketches drawBoardFigures(const Path& root);

}  // namespace art
