/*
 * Plays random games with the client's board model and the referee's turn side by side and
 * compares them before every move. Each turn starts both from the same position and roll, checks
 * stacks and legal moves, then plays one common move in both until none is left. The referee's
 * position is carried into the next turn, while the client's board is built anew.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/piece/BoardModel.h"
#include "game/piece/BoardState.h"
#include "standin/rules/Turn.h"

namespace game {
namespace {

using Moves = std::set<std::pair<int, int>>;

Moves movesOf(const BoardModel& board) {
    // A set puts the moves of both sides in one order and drops repeats, so the comparison
    // concerns which moves exist and not how they are listed.
    Moves moves;
    for (SlotIndex from = 0; from < slots::COUNT; ++from) {
        for (const SlotIndex to : board.waysFrom(from)) moves.emplace(from, to);
    }
    return moves;
}

Moves movesOf(const standin::Turn& turn) {
    Moves moves;
    for (const standin::Move move : turn.legalMoves()) moves.emplace(move.from, move.to);
    return moves;
}

/// Plays one turn of random moves by both rule books. The client learns the position as it does after a rejoin.
void playRandomTurn(standin::Position& position, int seat, std::mt19937& random) {
    // Braced initialisers are evaluated from left to right, so the same seed gives the same two
    // dice in the same order.
    const standin::Roll roll{static_cast<int>(random() % 6) + 1, static_cast<int>(random() % 6) + 1};
    standin::Turn turn(position, seat, roll);
    BoardModel board;
    board.restart(variantNamed(standin::nameOf(position.variant())));
    board.restack(BoardState::parse(position.state(seat)).value().stacks(board.variant(), seat));
    board.dealOwnRoll(roll.die1, roll.die2);

    while (true) {
        const std::string state = turn.position().state(seat);
        // Stacks are compared before moves, so a wrongly played move is reported as such and not
        // as a difference in the rules.
        ASSERT_EQ(BoardState::parse(state).value().stacks(board.variant(), seat), board.position().stacks()) << state;
        const Moves moves = movesOf(board);
        ASSERT_EQ(moves, movesOf(turn)) << state << " with " << roll.die1 << '-' << roll.die2;
        if (moves.empty()) break;

        const auto [from, to] = *std::next(moves.begin(), static_cast<long>(random() % moves.size()));
        board.play({from, to});
        turn.play({from, to});
    }
    // Reached when the turn has been played out; a failed ASSERT returns earlier and leaves the
    // caller's position as it was.
    position = turn.position();
}

// The two were written apart, so a misreading of the rules in either shows here.
TEST(Rule, AgreesWithTheRefereeThroughoutRandomGames) {
    constexpr int GAMES = 40;
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    for (const auto variant : {standin::Variant::CLASSIC, standin::Variant::LONG, standin::Variant::ARABIC}) {
        SCOPED_TRACE(standin::nameOf(variant));
        for (int game = 0; game < GAMES; ++game) {
            standin::Position position(variant);
            for (int seat = 0; position.pips(0) > 0 && position.pips(1) > 0; seat = otherSeat(seat)) {
                // A game can also stop with checkers left on both sides, when the position is
                // blocked.
                if (standin::Turn::isBlocked(position)) break;
                // An ASSERT inside the helper ends just the helper, so this passes the failure on
                // and stops the games.
                ASSERT_NO_FATAL_FAILURE(playRandomTurn(position, seat, random));
            }
        }
    }
}

}  // namespace
}  // namespace game
