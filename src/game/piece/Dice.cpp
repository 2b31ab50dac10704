#include "game/piece/Dice.h"

#include <utility>

namespace game {

void Dice::setDice(int first, int second) {
    _first = _dealtFirst = first;
    _second = _dealtSecond = second;
    _totalDie = first == second ? 4 * first : first + second;
    _lastDie = 0;
}

void Dice::removeDie(int pips) {
    if (!isDouble()) (pips == _first ? _first : _second) = 0;
    _lastDie = pips;
    _totalDie -= pips;
}

void Dice::undo() {
    _first = _dealtFirst;
    _second = _dealtSecond;
    _totalDie += std::exchange(_lastDie, 0);
}

}  // namespace game
