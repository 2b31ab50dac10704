#pragma once

#include "standin/rules/Turn.h"

#include <optional>

namespace standin {

/// The first move of the way to play the turn that a sensible amateur would like best; none when nothing can be
/// played. The same turn always gives the same move.
std::optional<Move> chooseMove(const Turn& turn);

}  // namespace standin
