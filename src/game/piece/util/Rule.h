#pragma once

#include "game/piece/Dice.h"
#include "game/piece/Position.h"
#include "game/piece/util/Ways.h"

namespace game {

/// All that the rules need to know to judge the local player's next move.
struct Situation {
    Variant variant = Variant::UNKNOWN;
    Position position;
    Dice dice;
    int headMovementCount = 0;  ///< Long variant: how many checkers may still leave the head this turn.
    bool beginning = true;      ///< The next own roll is the first of the game.
};

/// The rule book, applied to the local player's moves. It judges one move at a time: that both dice are used
/// where they can be, and that a turn without a move passes, is the server's business.
class Rule {
public:
    /// Sets up the start position of the situation's variant, with the first roll still to come.
    static void setStart(Situation& situation);

    /// Whether an own checker may land on a point with these checkers.
    static bool canBeMovable(Variant variant, const Stack& point);

    /// Whether an own checker landing on that point sends its lone checker to the opponent's bar.
    static bool hits(Variant variant, const Stack& point);

    /// Whether the top checker of a slot may be lifted: it is own, and no other own checker waits on the bar.
    static bool canPickUp(const Position& position, SlotIndex slot);

    /// Where the top checker of `from` may go with the dice still to play. A move of several steps stops at
    /// the first opponent checker, so a hit or a pin is always a move of its own.
    static Ways showWay(const Situation& situation, SlotIndex from);

    /// Those of `ways` that the long variant's six-block rule leaves; in the other variants all.
    static Ways checkWaysForWierdRule(const Situation& situation, const Ways& ways, SlotIndex from);

    /// Whether a move passes the six-block rule: it must not complete six own points in a row while every
    /// opponent checker is still behind them.
    static bool checkWayForWierdRule(const Position& position, Move move);

    /// Whether an opponent checker stands further along its path than the block whose lowest point is given.
    static bool checkMyHomeBoard(const Position& position, SlotIndex lowest);

    /// The slots whose top checker gets a hint. With a checker on the bar that is the bar, open or not.
    static SlotSet showPossibleCheckers(const Situation& situation);

    /// The pips that a listed move takes from the dice.
    static int pipsUsed(const Dice& dice, Move move);

    /// How many checkers may leave the head with this roll. The doubles that stop a lone checker short on
    /// the first roll of a game let a second one out.
    static int headAllowance(int firstDie, int secondDie, bool firstRoll);
};

}  // namespace game
