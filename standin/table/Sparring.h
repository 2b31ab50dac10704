#pragma once

#include "standin/table/Match.h"

/// How a sparring player behaves in a game.
namespace standin::sparring {

bool isDue(const Match& match, Seat seat);
/// Does the one next thing: answers a resignation, rolls or moves a checker.
void act(Match& match, Seat seat);

}  // namespace standin::sparring
