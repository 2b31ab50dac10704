/*
 * Checks the rules and the text form of positions directly on the model, without a screen or
 * server. Small helpers build a board from text and a roll, and turn its ways, hints and position
 * into values that can be compared. Tables of positions cover destinations and hints in three
 * variants, and further cases play moves, undo them and read odd states. Slots run from 0 to 23 on
 * the board, the player moves downwards, and 24 to 27 are the two bars and the two trays.
 */
#include <gtest/gtest.h>

#include "game/piece/BoardModel.h"
#include "game/piece/BoardState.h"

namespace game {
namespace {

using Slots = std::vector<SlotIndex>;
using enum Variant;

constexpr SlotIndex OFF = slots::MY_TRAY;

/// A board with the local player, at seat 0, to play the roll.
BoardModel boardOf(Variant variant, const char* state, int first, int second) {
    // The variant comes first, since reading the stacks depends on it; the roll is dealt to the
    // finished position. A state that cannot be parsed makes value() throw.
    BoardModel board;
    board.restart(variant);
    board.restack(BoardState::parse(state).value().stacks(variant, 0));
    board.dealOwnRoll(first, second);
    return board;
}

Position startPosition(Variant variant) {
    Situation situation;
    situation.variant = variant;
    Rule::setStart(situation);
    return situation.position;
}

Slots waysOf(const BoardModel& board, SlotIndex from) {
    // Keeps the order in which the ways were found, so the tables below test that order too.
    const Ways ways = board.waysFrom(from);
    return {ways.begin(), ways.end()};
}

Slots hintsOf(const BoardModel& board) {
    const SlotSet hinted = Rule::showPossibleCheckers(board.situation());
    Slots list;
    for (SlotIndex slot = 0; slot < slots::COUNT; ++slot) {
        if (hinted[static_cast<std::size_t>(slot)]) list.push_back(slot);
    }
    return list;
}

std::string stateOf(const BoardModel& board) {
    // Writes the position as seat 0 sees it, in ascending slots and without the empty ones.
    return BoardState::write(board.position(), 0);
}

TEST(Ways, ListEachSlotOnceAndNeverMoreThanTheyHold) {
    Ways ways;
    // Five different slots fill it: the second 20 is dropped as a repeat, and 4 and 0 come too
    // late.
    for (const SlotIndex slot : {20, 16, 20, 12, 8, OFF, 4, 0}) ways.add(slot);
    EXPECT_EQ(Slots(ways.begin(), ways.end()), (Slots{20, 16, 12, 8, OFF}));
}

TEST(Rule, StartPositionsAreEvenRaces) {
    const struct {
        Variant variant;
        const char* state;
        int pips;
    } cases[] = {
        {CLASSIC, "0.12;5.05;7.03;11.15;12.05;16.13;18.15;23.02;", 167},
        {LONG, "11.115;23.015;", 360},
        {ARABIC, "0.115;23.015;", 360},
        {UNKNOWN, "", 0},
    };
    for (const auto& c : cases) {
        const Position position = startPosition(c.variant);
        EXPECT_EQ(BoardState::write(position, 0), c.state);
        EXPECT_EQ(position.pips(Side::MY_CHECKER, c.variant), c.pips);
        EXPECT_EQ(position.pips(Side::OPPONENT_CHECKER, c.variant), c.pips);
        // With no pips on either side the share is 0, so the empty variant must not divide by the
        // total.
        EXPECT_EQ(position.pipShare(c.variant), c.pips == 0 ? 0 : 50);
    }
}

TEST(Rule, DestinationsFromATableOfPositions) {
    const struct {
        const char* what;
        Variant variant;
        const char* state;
        int first, second;
        SlotIndex from;
        Slots ways;
    } cases[] = {
        {"both dice pass over the empty point only", CLASSIC, "13.01;11.11", 2, 5, 13, {11, 8, 6}},
        {"a hit ends the move", CLASSIC, "13.01;11.11;8.12", 2, 5, 13, {11}},
        {"both first steps blocked", CLASSIC, "13.01;11.12;8.12", 2, 5, 13, {}},
        {"a double walks up to a block", CLASSIC, "20.01;8.12", 4, 4, 20, {16, 12}},
        {"a double's walk ends on a hit", CLASSIC, "20.01;12.11", 4, 4, 20, {16, 12}},
        {"a double has four steps", CLASSIC, "20.01", 2, 2, 20, {18, 16, 14, 12}},
        {"either die when only one can be played: the larger is the server's call", CLASSIC, "8.01", 6, 5, 8, {2, 3}},
        {"entry does not walk on", CLASSIC, "24.01", 3, 5, 24, {21, 19}},
        {"entry with a double", CLASSIC, "24.02", 4, 4, 24, {20}},
        {"entry blocked", CLASSIC, "24.01;21.12;19.12", 3, 5, 24, {}},
        {"the bar comes first", CLASSIC, "24.01;13.01", 3, 5, 13, {}},
        {"an opponent's checker stays", CLASSIC, "13.11", 3, 5, 13, {}},
        {"the exact die bears off", CLASSIC, "1.01;4.01;26.013", 6, 2, 1, {OFF}},
        {"a larger die bears off the rearmost", CLASSIC, "1.01;4.01;26.013", 6, 2, 4, {2, OFF}},
        {"but no other", CLASSIC, "3.01;4.01;26.013", 6, 2, 3, {1}},
        {"and nothing while one is outside", CLASSIC, "1.01;6.01;26.013", 6, 2, 1, {}},
        {"a lone checker blocks", LONG, "13.01;11.11", 2, 5, 13, {8, 6}},
        {"six in a row before every opponent", LONG, "2.01;3.01;4.01;5.01;6.01;9.02;11.115", 2, 6, 9, {3}},
        {"an opponent past the block, on 0", LONG, "2.01;3.01;4.01;5.01;6.01;9.02;0.11", 2, 2, 9, {7, 5, 3, 1}},
        {"an opponent past the block, on 12", LONG, "2.01;3.01;4.01;5.01;6.01;9.02;12.11", 2, 2, 9, {7, 5, 3, 1}},
        {"an opponent behind the block", LONG, "2.01;3.01;4.01;5.01;6.01;9.02;10.11", 2, 2, 9, {5, 3}},
        {"the mover leaves from outside the block", LONG, "2.01;3.01;4.01;5.01;6.01;8.01", 1, 4, 8, {3, 4}},
        {"the mover leaves a gap", LONG, "3.01;4.01;5.01;6.01;8.01", 1, 6, 8, {7, 1, 2}},
        {"the mover leaves no gap", LONG, "3.01;4.01;5.01;6.01;8.02", 1, 6, 8, {1, 2}},
        {"nobody can be past a block on 12", LONG, "13.01;14.01;15.01;16.01;17.02;0.11", 5, 5, 17, {7, 2}},
        {"the first runner leaves", ARABIC, "23.015;0.115", 6, 1, 23, {17, 16, 22}},
        {"the second waits for it", ARABIC, "23.014;6.01", 6, 1, 23, {}},
        {"until it is home", ARABIC, "23.014;5.01", 6, 1, 23, {17, 16, 22}},
        {"a pinned checker stays", ARABIC, "13.01;13.11", 2, 5, 13, {}},
        {"a pin closes the point", ARABIC, "13.01;11.01;11.11", 2, 5, 13, {8, 6}},
    };
    // A die's step is followed by its continuation with the other die. In the block case, 9 to 7
    // would fill 2 to 7 and 9 to 1 would fill 1 to 6, so 3 alone remains. With the opponent on 10,
    // a double 2 cannot stop on 7 but may pass through it to 5 and 3.
    for (const auto& c : cases)
        EXPECT_EQ(waysOf(boardOf(c.variant, c.state, c.first, c.second), c.from), c.ways) << c.what;
}

TEST(Rule, HintsFromATableOfPositions) {
    const struct {
        const char* what;
        Variant variant;
        const char* state;
        int first, second;
        Slots hints;
    } cases[] = {
        {"points with a single step", CLASSIC, "23.02;12.01;1.01;20.12;18.12", 3, 5, {12}},
        {"the bar, open or not", CLASSIC, "24.01;12.01;21.12;19.12", 3, 5, {24}},
        {"one point for bearing off", CLASSIC, "0.01;1.01;26.013", 2, 6, {1}},
        {"the rearmost point for large dice", CLASSIC, "0.01;1.01;26.013", 5, 6, {1}},
        {"no step into a six-block", LONG, "2.01;3.01;4.01;5.01;6.01;12.02", 5, 5, {5, 6}},
        {"the full head", ARABIC, "23.015", 2, 5, {23}},
        {"the runner alone", ARABIC, "23.014;16.01", 2, 5, {16}},
    };
    // A hint needs one playable step with a single die. On the long board 12 cannot step to 7,
    // which would complete 2 to 7, so it gets no hint. A checker on the bar is hinted even when
    // both entries are closed.
    for (const auto& c : cases) EXPECT_EQ(hintsOf(boardOf(c.variant, c.state, c.first, c.second)), c.hints) << c.what;
}

TEST(Rule, TheLongHeadLetsASecondCheckerOutOnAFirstDoubleThreeFourOrSix) {
    for (int die = 1; die <= 6; ++die) {
        BoardModel board = boardOf(LONG, "11.115;23.015", die, die);
        board.play({23, 23 - die});
        // These are the doubles with which a lone runner meets the opponent on 11, since 23 - 12 =
        // 11 and twelve pips are four 3s, three 4s or two 6s.
        EXPECT_EQ(!board.waysFrom(23).empty(), die == 3 || die == 4 || die == 6) << die;

        // A second roll is no longer the first turn, so one checker off the head is the limit for
        // every double.
        board.dealOwnRoll(die, die);
        board.play({23, 23 - die});
        EXPECT_TRUE(board.waysFrom(23).empty()) << die;
        EXPECT_FALSE(Rule::showPossibleCheckers(board.situation())[23]) << die;

        board.undoDice();
        // The dice and the checker are given back separately. Both steps are needed before the
        // head opens again.
        board.takeBack({23 - die, 23});
        EXPECT_FALSE(board.waysFrom(23).empty()) << die;
    }
}

TEST(Rule, ALoneCheckerIsHitInClassicAndPinnedInArabic) {
    BoardModel classic = boardOf(CLASSIC, "11.11;13.01", 2, 5);
    classic.play({13, 11});
    // The hit checker goes to slot 25, the opponent's bar.
    EXPECT_EQ(stateOf(classic), "11.01;25.11;");

    BoardModel arabic = boardOf(ARABIC, "11.11;13.01", 2, 5);
    arabic.play({13, 11});
    // Both owners are listed on 11 while the pin lasts. Moving on to 6 leaves the opponent's
    // checker where it was.
    EXPECT_EQ(stateOf(arabic), "11.11;11.01;");
    arabic.play({11, 6});
    EXPECT_EQ(stateOf(arabic), "6.01;11.11;");
}

TEST(Rule, MovesUseTheirDiceAndAnUndoGivesBackTheLastOnly) {
    BoardModel entry = boardOf(CLASSIC, "24.02", 3, 5);
    entry.play({24, 21});
    EXPECT_EQ(waysOf(entry, 24), Slots{19});
    // Gives back the die but does not move the checker. The ways below belong to the second
    // checker, which is still on the bar.
    entry.undoDice();
    EXPECT_EQ(entry.dice().totalDie(), 8);
    EXPECT_EQ(waysOf(entry, 24), (Slots{21, 19}));

    BoardModel doubles = boardOf(CLASSIC, "20.02", 4, 4);
    // Uses two of the four steps and the next move a third, which leaves one step of 4.
    doubles.play({20, 12});
    doubles.play({12, 8});
    EXPECT_EQ(waysOf(doubles, 20), Slots{16});
    doubles.undoDice();
    doubles.undoDice();
    // Four pips were left and the first undo adds 4. The second adds nothing, because only the
    // last move can be undone.
    EXPECT_EQ(doubles.dice().totalDie(), 8);

    // From 1 the exact 2 is spent and 6 remains; from 4 it takes the 6 and leaves 2.
    for (const auto& [from, pipsLeft] : {std::pair{1, 6}, {4, 2}}) {
        BoardModel home = boardOf(CLASSIC, "1.01;4.01;26.013", 6, 2);
        home.play({from, OFF});
        EXPECT_EQ(home.dice().totalDie(), pipsLeft);
        EXPECT_EQ(home.position().collected(), 14);
    }
}

TEST(BoardState, ReadsWhatTheServerMayWrite) {
    const struct {
        Variant variant;
        const char* text;
        const char* position;
    } cases[] = {
        {CLASSIC, "", ""},
        {CLASSIC, "23.015;0.115", "0.115;23.015;"},
        {CLASSIC, "5.03;;6.01", "5.03;"},
        {CLASSIC, "28.01;-1.01;30.799;5.03", "5.03;"},
        {CLASSIC, "7.11;7.02", "7.02;"},
        {ARABIC, "7.11;7.02", "7.11;7.02;"},
        {ARABIC, "7.12;7.02", "7.02;"},
        {ARABIC, "7.01;7.02", "7.02;"},
        {ARABIC, "26.11;26.02", "26.02;"},
    };
    // An empty entry ends the reading, and slots outside the board are skipped. When a slot comes
    // twice the later entry replaces the earlier, except for an arabic pin of a single opponent's
    // checker outside the tray.
    for (const auto& c : cases) EXPECT_EQ(stateOf(boardOf(c.variant, c.text, 1, 2)), c.position) << c.text;

    // One malformed entry rejects the whole text, even after a good one. Among these are a missing
    // count, an owner of 2, 16 checkers in a stack and a slot number too large for an int.
    for (const char* text : {"5", "5.03;6", "5.0", "5.23", "5.016", "5.0-1", "x.01", "5.01x", "99999999999.01"})
        EXPECT_FALSE(BoardState::parse(text)) << text;
}

TEST(BoardState, NoCheckerIsLostOrMadeByAStrangeState) {
    Position position = startPosition(CLASSIC);
    // Twenty checkers are asked for and a side has fifteen, so the second stack gets the remaining
    // five. Read from seat 1, they belong to the opponent, and all of the player's own stay spare.
    position.restack(BoardState::parse("3.010;4.010").value().stacks(CLASSIC, 1));
    EXPECT_EQ(BoardState::write(position, 1), "3.010;4.05;");
    EXPECT_EQ(position.spare(Side::MY_CHECKER), 15);

    // An empty source, a target past the last slot and a negative source are refused by the return
    // value.
    for (const Move move : {Move{0, 5}, {3, 28}, {-2, 3}}) EXPECT_FALSE(position.move(move));

    // Restacking from the strange position must give the full start again, which shows that spare
    // checkers are kept and reused.
    position.restack(startPosition(CLASSIC).stacks());
    EXPECT_EQ(position, startPosition(CLASSIC));
}

}  // namespace
}  // namespace game
