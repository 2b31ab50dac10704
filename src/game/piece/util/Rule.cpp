/*
 * Judges the local player's moves, which run from high points to low ones, without changing the
 * position. showWay lists the targets of one checker: walk plays the dice step by step, bearing
 * off is added, and the long variant's block rule filters the result. showPossibleCheckers asks a
 * simpler question of every point, whether a single die can be played, and then lets the head
 * rules override the answer. setStart is the one function that writes to a situation.
 */
#include "game/piece/util/Rule.h"

namespace game {
namespace {

constexpr int BLOCK_LENGTH = 6;
constexpr SlotIndex LONG_OPPONENT_HEAD = 11;

bool isMine(const Position& position, SlotIndex slot) {
    return position[slot].owner() == Side::MY_CHECKER;
}

bool isOpen(const Situation& situation, SlotIndex point) {
    // The point test comes first because a step may lead below 0, which must not be used as an
    // index.
    return slots::isPoint(point) && Rule::canBeMovable(situation.variant, situation.position[point]);
}

/// Arabic variant: the first checker must reach the home before a second one leaves the head.
bool waitsForFirstRunner(const Situation& situation) {
    return situation.variant == Variant::ARABIC && situation.position.finalStageCheckers() == 0;
}

bool isHeadClosed(const Situation& situation) {
    if (situation.variant == Variant::LONG) return situation.headMovementCount <= 0;
    // A full head of 15 may release its first checker; at 14, with none in the home yet, it is
    // closed.
    return waitsForFirstRunner(situation) && situation.position[slots::HEAD].size() != CHECKERS_PER_SIDE;
}

/// Lists the points reached by playing `steps` one after the other; a step of 0 is a used die.
void walk(const Situation& situation, SlotIndex from, std::initializer_list<int> steps, Ways& ways) {
    SlotIndex point = from;
    for (const int step : steps) {
        point -= step;
        // The total caps a double that is partly used: with 6 pips left, double 3 from point 12
        // lists 9 and 6 and stops before 3, which would take 9 pips.
        if (step == 0 || from - point > situation.dice.totalDie() || !isOpen(situation, point)) return;
        ways.add(point);
        if (situation.position[point].hasOpponentChecker()) return;
    }
}

/// The highest own point of the home, or -1.
SlotIndex rearmostHomePoint(const Position& position) {
    SlotIndex point = slots::HOME_TOP;
    while (point >= 0 && !isMine(position, point)) --point;
    return point;
}

/// A die equal to the distance bears off from its point, a larger one from the rearmost point only.
bool bearsOff(const Position& position, SlotIndex from, int die) {
    return position.isBearingOff() && (die == from + 1 || (die > from && from == rearmostHomePoint(position)));
}

/// The one home point hinted for bearing off, or -1.
SlotIndex bearOffHint(const Position& position, const Dice& dice) {
    if (!position.isBearingOff()) return -1;
    // An exact die wins, the smaller one first. With 3 and 6, an own checker on point 2 is hinted;
    // failing that, one on point 5. Otherwise the larger die must reach beyond the rearmost
    // checker.
    for (const int die : {dice.getSmallest(), dice.getBiggest()}) {
        if (die != 0 && isMine(position, die - 1)) return die - 1;
    }
    const SlotIndex rearmost = rearmostHomePoint(position);
    return std::max(dice.getSmallest(), dice.getBiggest()) > rearmost ? rearmost : -1;
}

// Bearing off is not considered here, which is why showPossibleCheckers adds bearOffHint
// separately.
bool hasSingleStep(const Situation& situation, SlotIndex from) {
    Ways ways;
    walk(situation, from, {situation.dice.getSmallest()}, ways);
    walk(situation, from, {situation.dice.getBiggest()}, ways);
    return !Rule::checkWaysForWierdRule(situation, ways, from).empty();
}

}  // namespace

void Rule::setStart(Situation& situation) {
    const Variant variant = situation.variant;
    Position position;
    switch (variant) {
        case Variant::CLASSIC:
            for (const auto& [point, count] : {std::pair{23, 2}, {12, 5}, {7, 3}, {5, 5}}) {
                position.place(point, Side::MY_CHECKER, count);
                // The opponent's setup is the mirror image: own points 23, 12, 7 and 5 become 0,
                // 11, 16 and 18.
                position.place(slots::HEAD - point, Side::OPPONENT_CHECKER, count);
            }
            break;
        case Variant::LONG:
        case Variant::ARABIC:
            position.place(slots::HEAD, Side::MY_CHECKER, CHECKERS_PER_SIDE);
            position.place(variant == Variant::LONG ? LONG_OPPONENT_HEAD : 0, Side::OPPONENT_CHECKER,
                           CHECKERS_PER_SIDE);
            break;
        case Variant::UNKNOWN: break;
    }
    situation.position = position;
    // A count of 0 keeps the long variant's head closed until an allowance is set for a roll.
    situation.headMovementCount = 0;
    situation.beginning = true;
}

bool Rule::canBeMovable(Variant variant, const Stack& point) {
    if (variant == Variant::UNKNOWN) return false;
    // The size counts both sides, so an opponent checker standing on a pinned own one makes 2 and
    // blocks the point.
    return !point.hasOpponentChecker() || (variant != Variant::LONG && point.size() == 1);
}

bool Rule::hits(Variant variant, const Stack& point) {
    // In the Arabic variant a lone checker is pinned where it stands instead of being sent to the
    // bar.
    return variant != Variant::ARABIC && point.hasOpponentChecker() && point.size() == 1;
}

bool Rule::canPickUp(const Position& position, SlotIndex slot) {
    const bool inPlay = slot == slots::MY_BAR || (slots::isPoint(slot) && position.brokenCheckerCount() == 0);
    return inPlay && isMine(position, slot);
}

Ways Rule::showWay(const Situation& situation, SlotIndex from) {
    Ways ways;
    if (from == slots::HEAD && isHeadClosed(situation)) return ways;

    const int first = situation.dice.getSmallest();
    const int second = situation.dice.getBiggest();
    // A checker on the bar enters with one die and goes no further in the same move.
    if (from == slots::MY_BAR) {
        walk(situation, from, {first}, ways);
        walk(situation, from, {second}, ways);
        return ways;
    }

    if (situation.dice.isDouble()) {
        walk(situation, from, {first, first, first, first}, ways);
    } else {
        // Both orders are tried because the point between may be blocked: with 2 and 5 from point
        // 12, point 5 is reached through 10 or 7. If one die is used up, the order that starts
        // with the other still plays it.
        walk(situation, from, {first, second}, ways);
        walk(situation, from, {second, first}, ways);
    }
    if (bearsOff(situation.position, from, first) || bearsOff(situation.position, from, second))
        ways.add(slots::MY_TRAY);
    return checkWaysForWierdRule(situation, ways, from);
}

Ways Rule::checkWaysForWierdRule(const Situation& situation, const Ways& ways, SlotIndex from) {
    if (situation.variant != Variant::LONG) return ways;
    Ways allowed;
    for (const SlotIndex to : ways) {
        if (checkWayForWierdRule(situation.position, {from, to})) allowed.add(to);
    }
    return allowed;
}

bool Rule::checkWayForWierdRule(const Position& position, Move move) {
    // Only a landing on an empty point can complete a block; one that is already own adds no new
    // point to a row.
    if (!slots::isPoint(move.to) || !position[move.to].empty()) return true;

    const auto isHeldAfterMove = [&](SlotIndex point) {
        // The board is judged as if the move were made: the target counts as held, and the source
        // only if a second checker remains there.
        return point == move.to || (isMine(position, point) && (point != move.from || position[point].size() > 1));
    };
    // Just the windows that contain the target are tested: for 10 the lowest points 5 to 10, for
    // 20 only 15 to 18, as a block does not wrap round the board.
    const SlotIndex lastWindow = std::min(move.to, slots::POINTS - BLOCK_LENGTH);
    for (SlotIndex lowest = std::max(0, move.to - BLOCK_LENGTH + 1); lowest <= lastWindow; ++lowest) {
        int held = 0;
        while (held < BLOCK_LENGTH && isHeldAfterMove(lowest + held)) ++held;
        if (held == BLOCK_LENGTH && !checkMyHomeBoard(position, lowest)) return false;
    }
    return true;
}

bool Rule::checkMyHomeBoard(const Position& position, SlotIndex lowest) {
    // The opponent travels from 11 down to 0 and then from 23 to 12. For a block starting at 5,
    // points 4 to 0 and 23 to 12 are searched; for one starting at 12 nothing lies ahead, so the
    // result is false.
    const auto next = [](SlotIndex point) { return (point + slots::POINTS - 1) % slots::POINTS; };
    for (SlotIndex point = next(lowest); point != LONG_OPPONENT_HEAD; point = next(point)) {
        if (position[point].hasOpponentChecker()) return true;
    }
    return false;
}

SlotSet Rule::showPossibleCheckers(const Situation& situation) {
    const Position& position = situation.position;
    SlotSet hinted;
    const auto hint = [&hinted](SlotIndex slot, bool on) { hinted.set(static_cast<std::size_t>(slot), on); };
    if (situation.dice.totalDie() == 0) return hinted;

    if (position.brokenCheckerCount() > 0) {
        hint(slots::MY_BAR, true);
    } else {
        for (SlotIndex point = 0; point < slots::POINTS; ++point)
            hint(point, isMine(position, point) && hasSingleStep(situation, point));
        if (const SlotIndex point = bearOffHint(position, situation.dice); point >= 0) hint(point, true);
    }

    if (isHeadClosed(situation)) {
        hint(slots::HEAD, false);
    } else if (waitsForFirstRunner(situation)) {
        // Here the head is still full, so its checker is the only one hinted, even if the dice
        // cannot move it.
        hinted.reset();
        hint(slots::HEAD, true);
    }
    return hinted;
}

int Rule::pipsUsed(const Dice& dice, Move move) {
    if (move.to != slots::MY_TRAY) return move.from - move.to;
    const int distance = move.from + 1;
    // An exact die is spent before a larger one. From point 2 the distance is 3: dice 3 and 5 cost
    // 3, while 2 and 5 cost 5.
    return dice.getSmallest() == distance || dice.getBiggest() == distance
               ? distance
               : std::max(dice.getSmallest(), dice.getBiggest());
}

int Rule::headAllowance(int firstDie, int secondDie, bool firstRoll) {
    // Counting from 23, the opponent's head on 11 stops double 6 after one step, double 4 after
    // two and double 3 after three.
    return firstRoll && firstDie == secondDie && (firstDie == 3 || firstDie == 4 || firstDie == 6) ? 2 : 1;
}

}  // namespace game
