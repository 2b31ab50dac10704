#pragma once

#include "standin/rules/Position.h"

#include <vector>

namespace standin {

struct Roll {
    int die1 = 0;
    int die2 = 0;
    bool isDouble() const { return die1 == die2; }
    bool operator==(const Roll&) const = default;
};

/// The referee of one turn: a position, the dice still to play, and the moves they allow. It is a value, so a
/// copy serves to look ahead or to take a move back.
///
/// As at a coffee-house table, nobody is made to play both dice or the larger one: the turn simply ends when
/// nothing more can be played.
class Turn {
public:
    Turn(const Position& position, Seat seat, Roll roll);

    const Position& position() const { return _position; }
    Seat seat() const { return _seat; }
    bool hasDice() const { return !_dice.empty(); }

    /// Every move allowed now, in the mover's frame, those that spend several dice on one checker included.
    std::vector<Move> legalMoves() const;
    /// The legal moves that spend the fewest dice: single steps, unless only a longer move is allowed.
    std::vector<Move> shortestMoves() const;
    bool allows(Move move) const;

    /// Plays a move that `allows` accepts. Returns whether it hit a checker.
    bool play(Move move);

    /// Whether no roll at all would let either seat move.
    static bool isBlocked(const Position& position);

private:
    bool mayLeave(int slot) const;
    bool mayLand(int point) const;
    bool mayBearOff(int point) const;
    bool shutsInEveryRival(Move move) const;
    void addWalk(int from, const std::vector<int>& dice, std::vector<Move>& moves) const;
    bool hasDie(int pips) const;
    void spend(Move move);

    Position _position;
    Seat _seat;
    std::vector<int> _dice;  ///< ascending
    int _headAllowance = 1;  ///< How many more checkers may leave the head; only the long variant heeds it.
};

}  // namespace standin
