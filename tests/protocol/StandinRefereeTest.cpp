/*
 * Checks the rules of the three variants without a server. Fixed positions are parsed from text
 * and given to a Turn, whose legal moves are compared with a table, while other tests cover
 * writing positions and refusing bad ones. Whole games then run turn by turn, with chooseMove()
 * picking the moves, so that positions no table lists are checked too.
 */
#include <gmock/gmock.h>

#include "standin/rules/MoveChoice.h"
#include "standin/server/Chance.h"

namespace standin {
namespace {

using enum Variant;

constexpr int OFF = Position::TRAY;
// An entry is the point, a dot, the seat's digit and the number of checkers: "11.115" is fifteen
// checkers of seat 1 on point 11, and "23.015" fifteen of seat 0 on point 23.
constexpr const char* LONG_START = "11.115;23.015";

struct Case {
    const char* what;
    Variant variant;
    const char* state;  ///< In the frame of seat 0, which is to move.
    Roll roll;
    std::vector<Move> played;
    int from;
    std::vector<int> destinations;
};

// Destinations include walks that use several dice. In the first row the 2 hits on 11 and ends
// there, but the 5 leads to 8 and the 2 then on to 6. A played move may also join steps: {20, 8}
// spends three of the four fours and leaves one, to 16. In the first wall row 7 is missing, as it
// would complete six points in a row, yet 5 and 3 are reached across it.
const Case CASES[] = {
    {"a hit ends a walk, the other order goes on", CLASSIC, "13.01;11.11", {2, 5}, {}, 13, {11, 8, 6}},
    {"both ways blocked", CLASSIC, "13.01;11.12;8.12", {2, 5}, {}, 13, {}},
    {"a double walks up to a block", CLASSIC, "20.01;8.12", {4, 4}, {}, 20, {16, 12}},
    {"a double has four steps in all", CLASSIC, "20.02", {4, 4}, {{20, 8}}, 20, {16}},
    {"an entry is one step", CLASSIC, "24.01;13.01", {3, 5}, {}, 24, {21, 19}},
    {"the bar comes first", CLASSIC, "24.01;13.01", {3, 5}, {}, 13, {}},
    {"a used die enters nothing", CLASSIC, "24.02", {3, 5}, {{24, 21}}, 24, {19}},
    {"an exact die bears off", CLASSIC, "1.01;4.01", {6, 2}, {}, 1, {OFF}},
    {"a large die only from the highest point", CLASSIC, "3.01;4.01", {6, 2}, {}, 3, {1}},
    {"bearing off spends the larger die", CLASSIC, "3.01;4.01", {2, 6}, {{4, OFF}}, 3, {1}},
    {"nor the exact one for the larger", CLASSIC, "1.01;4.01", {6, 2}, {{1, OFF}}, 4, {OFF}},
    {"no bearing off with a straggler", CLASSIC, "1.01;6.01", {2, 2}, {}, 1, {}},
    {"one checker leaves the head", LONG, LONG_START, {5, 5}, {{23, 18}}, 23, {}},
    {"two on a first double six", LONG, LONG_START, {6, 6}, {{23, 17}}, 23, {17}},
    {"but not on a later one", LONG, "11.115;23.014;9.01", {6, 6}, {{23, 17}}, 23, {}},
    {"a lone checker holds its point", LONG, "13.01;10.11", {3, 3}, {}, 13, {}},
    {"no wall before every rival", LONG, "2.01;3.01;4.01;5.01;6.01;9.02;11.115", {2, 2}, {}, 9, {5, 3}},
    {"a wall once a rival is past", LONG, "2.01;3.01;4.01;5.01;6.01;9.02;11.114;20.11", {2, 1}, {}, 9, {8, 7, 6}},
    {"no wall when the mover leaves it", LONG, "3.01;4.01;5.01;6.01;8.01;11.115", {1, 1}, {}, 8, {7, 6, 5, 4}},
    {"the head waits for the first runner", ARABIC, "0.115;23.014;9.01", {2, 1}, {}, 23, {}},
    {"and opens when it is home", ARABIC, "0.115;23.014;9.01", {4, 1}, {{9, 5}}, 23, {22}},
    {"a pinned checker stays", ARABIC, "9.01;9.11", {2, 1}, {}, 9, {}},
    {"a pin is not pinned back", ARABIC, "11.01;9.01;9.11", {2, 2}, {}, 11, {}},
    {"a walk passes one's own pin", ARABIC, "11.01;9.11;9.01;5.12", {2, 2}, {}, 11, {9, 7}},
};

TEST(StandinReferee, OffersTheDestinationsOfEachPosition) {
    for (const Case& each : CASES) {
        SCOPED_TRACE(each.what);
        Turn turn(Position::parse(each.variant, 0, each.state).value(), 0, each.roll);
        for (const Move move : each.played) {
            // A prepared move must itself be legal, or the position tested afterwards would mean
            // nothing.
            ASSERT_TRUE(turn.allows(move));
            turn.play(move);
        }
        std::vector<int> destinations;
        for (const Move move : turn.legalMoves()) {
            if (move.from == each.from) destinations.push_back(move.to);
        }
        // The order is free, but a destination offered twice for the same checker would fail.
        EXPECT_THAT(destinations, testing::UnorderedElementsAreArray(each.destinations));
    }
}

TEST(StandinReferee, WritesAPinUnderItsPinnerInEitherFrameAndFreesItAgain) {
    Position position = Position::parse(ARABIC, 0, "13.015;11.11;0.114").value();
    position.apply(0, {13, 11});
    EXPECT_EQ(position.state(0), "0.114;11.11;11.01;13.014;");
    // Seat 1 sees point p as 23 - p, so 13 becomes 10 and 11 becomes 12, while the seat digits
    // stay the same. On a shared point the pinned checker is written first.
    EXPECT_EQ(position.state(1), "10.014;12.11;12.01;23.114;");

    position.apply(0, {11, 9});
    // Seat 1's point 12 is seat 0's 11, where the checker was pinned.
    EXPECT_TRUE(position.holds(1, 12));
}

TEST(StandinReferee, RefusesImpossiblePositions) {
    for (const char* state : {"5", "5.0", "28.01", "5.21", "5.016", "5.08;6.08", "25.01", "5.01;5.11", "-1.01"}) {
        EXPECT_FALSE(Position::parse(CLASSIC, 0, state)) << state;
    }
}

/// Plays a game out, checking every position on the way. Seat 1 may play at random. Returns the winner.
Seat playGame(Variant variant, Chance& chance, bool atRandom) {
    Position position(variant);
    for (int turns = 0; turns < 2000 && !Turn::isBlocked(position); ++turns) {
        const Seat seat = turns % 2;
        Turn turn(position, seat, {chance.die(), chance.die()});
        // chooseMove() also decides when the turn is over, even for the random player, whose own
        // pick merely replaces the chosen move.
        while (const auto chosen = chooseMove(turn)) {
            EXPECT_TRUE(turn.allows(*chosen));
            turn.play(atRandom && seat == 1 ? chance.pick(turn.legalMoves()) : *chosen);
        }
        position = turn.position();
        // Writing and reading back must give the same position; as the seats alternate, both
        // frames are covered.
        EXPECT_EQ(Position::parse(variant, seat, position.state(seat)), position);
        if (position.count(seat, OFF) == Position::CHECKERS) return seat;
    }
    // Reached when the position is blocked or after 2000 turns, and only the first is accepted.
    EXPECT_TRUE(Turn::isBlocked(position)) << "no end to " << position.state(0);
    return NO_SEAT;
}

TEST(StandinReferee, SparringPlayersFinishEveryVariantAndBeatRandomMoves) {
    constexpr int GAMES = 12;
    Chance chance(7);
    for (const Variant variant : {CLASSIC, LONG, ARABIC}) {
        SCOPED_TRACE(nameOf(variant));
        // Both seats play by choice here, and the result is ignored: the checks inside playGame()
        // are what counts.
        playGame(variant, chance, false);
        int wins = 0;
        for (int game = 0; game < GAMES; ++game) wins += playGame(variant, chance, true) == 0;
        // At least 8 of the 12 games must go to seat 0.
        EXPECT_GE(wins, GAMES * 2 / 3);
    }
}

}  // namespace
}  // namespace standin
