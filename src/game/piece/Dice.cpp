/*
 * Tracks a roll as two die values and a total of pips, in which a double counts four times.
 */
#include "game/piece/Dice.h"

#include <utility>

namespace game {

void Dice::setDice(int die1, int die2) {
    _die1 = _resetDie1 = die1;
    _die2 = _resetDie2 = die2;
    _totalDie = die1 == die2 ? 4 * die1 : die1 + die2;
    _lastDie = 0;
}

void Dice::removeDie(int pips) {
    // Playing 8 with a 3 and a 5 clears only the second die, but the total reaches 0 and both
    // getters then return 0.
    if (!isDouble()) (pips == _die1 ? _die1 : _die2) = 0;
    _lastDie = pips;
    _totalDie -= pips;
}

void Dice::undo() {
    _die1 = _resetDie1;
    _die2 = _resetDie2;
    _totalDie += std::exchange(_lastDie, 0);
}

}  // namespace game
