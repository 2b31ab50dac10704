#pragma once

#include "game/piece/util/Rule.h"

namespace game {

/// The position, the dice and the head allowance of one game, and every change that they can undergo.
/// It knows nothing of seats, turns or pictures, and is cheap to copy.
class BoardModel {
public:
    const Situation& situation() const { return _situation; }
    const Position& position() const { return _situation.position; }
    const Dice& dice() const { return _situation.dice; }
    Variant variant() const { return _situation.variant; }

    /// Sets up a new game.
    void restart(Variant variant);

    /// Takes over the server's position.
    void restack(const Stacks& stacks);

    /// Whether the next own roll is the first of the game.
    void setBeginning(bool beginning) { _situation.beginning = beginning; }

    /// Deals a roll that the local player is to play, and with it the turn's head allowance.
    void dealOwnRoll(int first, int second);

    /// Deals a roll that the local player only watches.
    void dealOtherRoll(int first, int second) { _situation.dice.setDice(first, second); }

    /// Where the top checker of a slot may go; nowhere when it may not be picked up.
    Ways waysFrom(SlotIndex from) const;

    /// Plays an own move, with its hit. `move.to` must be among `waysFrom(move.from)`.
    void play(Move move);

    /// Gives back the pips of the last own move; the checker follows with the server's answer.
    void undoDice() { _situation.dice.undo(); }

    /// Moves a checker on the server's word. Returns false and changes nothing for a move that cannot be made.
    bool relocate(Move move) { return _situation.position.move(move); }

    /// As `relocate`, for the way back of an own move: a checker that returns to the head may leave it again.
    bool takeBack(Move move);

private:
    /// Sends the lone opponent checker on a point to its bar.
    void brokenChecker(SlotIndex point) { relocate({point, slots::OPPONENT_BAR}); }

    Situation _situation;
};

}  // namespace game
