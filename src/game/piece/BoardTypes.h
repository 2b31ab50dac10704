#pragma once

#include <bitset>

#include "game/app/Config.h"

namespace game {

/// Whose a checker is, seen from the local player. A slot belongs to the side of its top checker.
enum class Side { NO_CHECKER = -1, MY_CHECKER = 0, OPPONENT_CHECKER = 1 };

constexpr Side opposite(Side side) {
    return side == Side::MY_CHECKER ? Side::OPPONENT_CHECKER : Side::MY_CHECKER;
}

/// A place for checkers in the local player's frame: own checkers travel from point 23 down to point 0.
using SlotIndex = int;

namespace slots {

constexpr SlotIndex HOME_TOP = 5;  ///< Points 0 to 5 are the own home.
constexpr SlotIndex HEAD = 23;     ///< Where all own checkers start in the long and arabic variants.
constexpr SlotIndex MY_BAR = Config::MY_BROKEN_CHECKERS_SLOT_INDEX;
constexpr SlotIndex OPPONENT_BAR = Config::OPPONENT_BROKEN_CHECKERS_SLOT_INDEX;
constexpr SlotIndex MY_TRAY = Config::MY_COLLECTED_CHECKERS_SLOT_INDEX;
constexpr SlotIndex OPPONENT_TRAY = Config::OPPONENT_COLLECTED_CHECKERS_SLOT_INDEX;

constexpr int POINTS = 24;
constexpr int COUNT = Config::MAX_SLOTS;

constexpr bool exists(SlotIndex slot) {
    return slot >= 0 && slot < COUNT;
}
constexpr bool isPoint(SlotIndex slot) {
    return slot >= 0 && slot < POINTS;
}
constexpr bool isTray(SlotIndex slot) {
    return slot == MY_TRAY || slot == OPPONENT_TRAY;
}

}  // namespace slots

using SlotSet = std::bitset<slots::COUNT>;

constexpr int CHECKERS_PER_SIDE = Config::TOTAL_CHECKERS;

struct Move {
    SlotIndex from;
    SlotIndex to;
};

constexpr bool isDieValue(int value) {
    return value >= 1 && value <= 6;
}

constexpr bool isSeat(int seat) {
    return seat == 0 || seat == 1;
}

constexpr int otherSeat(int seat) {
    return seat == 0 ? 1 : 0;
}

}  // namespace game
