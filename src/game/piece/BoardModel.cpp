/*
 * Keeps the position, the dice and the head allowance of one game in step, while Rule decides what
 * is allowed. An own turn runs from dealOwnRoll through waysFrom to play, which changes all three
 * together.
 */
#include "game/piece/BoardModel.h"

#include <utility>

namespace game {

void BoardModel::restart(Variant variant) {
    _situation.variant = variant;
    _situation.dice.restart();
    Rule::setStart(_situation);
}

void BoardModel::restack(const Stacks& stacks) {
    _situation.position.restack(stacks);
    // No first roll can be blocked, so a full head tells exactly whether it is still to be played.
    _situation.beginning = position()[slots::HEAD].count(Side::MY_CHECKER) == CHECKERS_PER_SIDE;
}

void BoardModel::dealOwnRoll(int first, int second) {
    _situation.dice.setDice(first, second);
    // The exchange reads the flag and clears it at once, so the next own roll no longer counts as
    // the first.
    _situation.headMovementCount = Rule::headAllowance(first, second, std::exchange(_situation.beginning, false));
}

Ways BoardModel::waysFrom(SlotIndex from) const {
    return Rule::canPickUp(position(), from) ? Rule::showWay(_situation, from) : Ways{};
}

void BoardModel::play(Move move) {
    assert(waysFrom(move.from).contains(move.to));
    // The hit is judged and carried out while the point still holds only what stood there before
    // the own checker lands.
    if (slots::isPoint(move.to) && Rule::hits(variant(), position()[move.to])) brokenChecker(move.to);
    relocate(move);
    _situation.dice.removeDie(Rule::pipsUsed(dice(), move));
    if (move.from == slots::HEAD) --_situation.headMovementCount;
}

bool BoardModel::takeBack(Move move) {
    if (!relocate(move)) return false;
    if (move.to == slots::HEAD) ++_situation.headMovementCount;
    return true;
}

}  // namespace game
