#pragma once

#include "engine/Geometry.h"
#include "game/piece/BoardTypes.h"

/// Where things stand on the board, in its own design units. It is drawn in perspective from its bottom edge.
namespace game::geometry {

/// Checkers stand five to a column; further ones start new layers on top.
constexpr int COLUMN = 5;

constexpr engine::Rect BOARD{0, 0, 922, 500};
constexpr engine::Point MY_TRAY{810, 240};
constexpr engine::Point OPPONENT_TRAY{770, 4};

/// The size of a checker at this height: 1 at the near edge, 0.8 at the far one.
float perspectiveScale(float y);

/// Whether the slot's stack grows towards the player.
bool growsDown(SlotIndex slot);

/// The centre of the checker at `place` of a slot, counted from 0 at the bottom.
engine::Point checkerPlace(SlotIndex slot, int place);

/// The centre of the ghost on a slot that holds `count` checkers.
engine::Point ghostPlace(SlotIndex slot, int count);

/// Whether a checker let go at `checkPoint` is near enough to a point to land on it.
bool isCheckerInside(SlotIndex point, engine::Point checkPoint);

}  // namespace game::geometry
