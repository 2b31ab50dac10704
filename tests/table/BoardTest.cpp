/*
 * Drives the table through a fake platform and a fake server, then compares what is drawn with
 * what the board model holds. The fixture turns board coordinates into window ones for pointer
 * events, words the server's messages and has one shared check for a board that has come to rest.
 * A case first seats the player and sets a position and dice, then drags, taps or sends messages,
 * and finally looks at the requests sent, the position and the drawn checkers. Time is moved on by
 * explicit waits, so the delays between the steps are part of what is tested.
 */
#include "engine/AllocationCount.h"
#include "game/piece/BoardGeometry.h"
#include "game/piece/CollectedCheckerSlot.h"
#include "game/piece/Slot.h"
#include "table/TableTest.h"

namespace game {
namespace {

using support::TablePlayer;
using Phase = support::FakePlatform::Phase;

class Board : public TableTest {
protected:
    // Takes board coordinates, the same that topOf() returns, and hands the platform window
    // coordinates. Passing window coordinates here would convert them twice.
    void point(Phase phase, engine::Point onBoard, int finger = 0) {
        const engine::Point at = board().view().localToGlobal(onBoard);
        platform().pointer(phase, at.x, at.y, finger);
    }

    static engine::Point topOf(SlotIndex slot) { return board().view().globalToLocal(TablePlayer::topOf(slot)); }

    static int hints() {
        int hinted = 0;
        for (SlotIndex slot = 0; slot < slots::COUNT; ++slot) {
            for (const auto& checker : board().view().slot(slot).checkers()) hinted += checker->isHinted();
        }
        return hinted;
    }

    /// Lets every flight end; each checker must then be drawn where the model has it, and no ghost be left.
    void expectAtRest() {
        // The wait must outlast the longest flight a caller has started, or the places below are
        // compared in mid-air. The ASSERT in the loop leaves this helper alone; the calling test
        // goes on after it.
        wait(600);
        for (SlotIndex index = 0; index < slots::COUNT; ++index) {
            const Slot& slot = board().view().slot(index);
            ASSERT_EQ(slot.stack(), board().model().position()[index]) << index;
            int place = 0;
            for (const auto& checker : slot.checkers()) {
                // Places count up in the order of the slot's list, so a stack of the right size in
                // the wrong order fails too.
                EXPECT_EQ(checker->position(), geometry::checkerPlace(index, place++)) << index;
                EXPECT_EQ(checker->isShown(), !slots::isTray(index)) << index;
            }
        }
        EXPECT_FALSE(isShown("FakeChecker"));
    }

    // A pair of -1 means no checker. It is the default for the hit, and given as the move itself
    // it passes the turn without moving anything.
    void serverMoves(std::vector<int> move, std::vector<int> hit = {-1, -1}, std::optional<int> mover = {}) {
        server().send(action("changeChecker")
                          .setInteger("index", otherSeat(mySeat()))
                          .setInteger("moveOwnerIndex", mover.value_or(otherSeat(mySeat())))
                          .setIntegerArray("checkerMove", std::move(move))
                          .setIntegerArray("opponentCheckerMove", std::move(hit))
                          .setBoolean("undo", false));
    }

    // One die value fills both dice and one seat fills both turn fields, so a bad argument reaches
    // two fields of the message at once.
    void synchronize(const std::string& state, int turn, int die = 0) {
        server().send(action("synchronize")
                          .setInteger("indx", turn)
                          .setInteger("die1", die)
                          .setInteger("die2", die)
                          .setInteger("lastDiceIndx", turn)
                          .setString("state", state));
    }
};

TEST(BoardGeometry, StacksGrowInLayersAndShrinkWithTheDistance) {
    // The three heights pin both ends and the middle of the scale: 0.8 at the far edge, 1 at the
    // near one, and 0.9 at 247.775.
    EXPECT_FLOAT_EQ(geometry::perspectiveScale(247.775F), 0.9F);
    EXPECT_FLOAT_EQ(geometry::perspectiveScale(600), 1);
    EXPECT_FLOAT_EQ(geometry::perspectiveScale(0), 0.8F);

    EXPECT_FLOAT_EQ(geometry::checkerPlace(slots::MY_BAR, 5).y, 398.65F - 22);
    EXPECT_FLOAT_EQ(geometry::checkerPlace(slots::OPPONENT_BAR, 2).y, 85.9F + 88);
    // A high stack starts over in a new layer: place 10 falls on the same spot as place 1, and the
    // ghost for place 5 on that of place 0.
    EXPECT_EQ(geometry::checkerPlace(3, 10), geometry::checkerPlace(3, 1));
    EXPECT_EQ(geometry::ghostPlace(3, 5), geometry::checkerPlace(3, 0));

    // The pairs close in on the edges from both sides. Sideways the limit lies between 34.9 and
    // 35.2 from the middle of slot 5, and upwards between 144 and 145.
    EXPECT_TRUE(geometry::isCheckerInside(5, {514.1F + 34.9F, 444.8F}));
    EXPECT_FALSE(geometry::isCheckerInside(5, {514.1F + 35.2F, 444.8F}));
    EXPECT_TRUE(geometry::isCheckerInside(5, {502, 145}));
    EXPECT_FALSE(geometry::isCheckerInside(5, {502, 144}));
}

TEST_F(Board, ADraggedCheckerFollowsThePointerAndLandsOnTheNearestWay) {
    // Each entry reads slot, dot, owner digit, count: 13.02 is two own checkers on 13, and 11.11
    // one opponent's checker on 11.
    stage("13.02;0.12;11.11", 1, 2);
    EXPECT_EQ(hints(), 1);

    point(Phase::DOWN, topOf(13));
    // With 1 and 2 to play, the checker on 13 can reach 12, 11 and 10, and each of these gets a
    // ghost.
    EXPECT_EQ(count("FakeChecker"), 3U);
    point(Phase::MOVE, {600, 300});
    EXPECT_NEAR(board().view().slot(13).checkers().back()->x(), 600, 0.01);
    point(Phase::UP, {600, 300});
    EXPECT_EQ(sent("changeChecker"), 0U);
    expectAtRest();

    // Between the rows both 12 and 11 accept the drop.
    point(Phase::DOWN, topOf(13));
    point(Phase::UP, {175, 230});
    EXPECT_EQ(server().received("changeChecker").at(0).getIntegerArray("checkerMove"), (std::vector{13, 12}));
    expectAtRest();

    // The 1 is used up. The 2 can still be played by the checker left on 13 and by the one now on
    // 12, so two are hinted until the hints go out by themselves.
    EXPECT_EQ(hints(), 2);
    wait(6000);
    EXPECT_EQ(hints(), 0);
}

TEST_F(Board, AMoveWithBothDicePassesTheTurnBeforeTheServerAnswers) {
    stage(CLASSIC_START, 6, 5);
    // Claiming the request keeps the answer back, so whatever changes on the screen below comes
    // from the client alone.
    server().claim("changeChecker");
    // From 23 to 12 is 11 pips, both dice in one drag, and so a single message. The next drag must
    // add no second one.
    player().drag({23, 12});

    EXPECT_EQ(sent("changeChecker"), 1U);
    EXPECT_TRUE(shows(text("opponentTurn")));
    EXPECT_FALSE(isShown("Undo_Button"));
    player().drag({12, 7});
    EXPECT_EQ(sent("changeChecker"), 1U);
}

TEST_F(Board, AnUndoBringsTheHitCheckerBack) {
    stage("13.015;11.11;0.114", 2, 5);
    const std::string before = position();
    player().drag({13, 11});
    // The hit checker has gone from 11 to slot 25, the opponent's bar. The undo has to reverse
    // both movements.
    EXPECT_EQ(position(), "0.114;11.01;13.014;25.11;");

    tap("Undo_Button");
    expectAtRest();
    EXPECT_EQ(position(), before);
    EXPECT_FALSE(isShown("Undo_Button"));

    player().drag({13, 6});
    wait(100);
    player().checkPosition();
    EXPECT_FALSE(board().isMyTurn());
}

TEST_F(Board, ATapBearsOffAndAnUndoTakesTheCheckerOutOfTheTray) {
    const auto inTray = [this] { return static_cast<CollectedCheckerSlot&>(node("Tray")).currentFrame(); };
    stage("1.01;4.02;20.115", 6, 2);
    // Three of the fifteen checkers are on the board, which leaves twelve in the tray.
    EXPECT_EQ(inTray(), 12);

    // Pressing and releasing on the same spot is a tap. The 2 could move this checker to 2, yet
    // the tap takes it off with the 6.
    point(Phase::DOWN, topOf(4));
    point(Phase::UP, topOf(4));
    expectAtRest();
    EXPECT_EQ(inTray(), 13);

    tap("Undo_Button");
    expectAtRest();
    EXPECT_EQ(inTray(), 12);
}

TEST_F(Board, ASecondFingerIsIgnored) {
    stage(CLASSIC_START, 3, 1);
    point(Phase::DOWN, topOf(7), 1);
    point(Phase::DOWN, topOf(5), 2);
    // Slot 4 is a valid target for the checker the first finger holds, so reacting to this release
    // would send a move.
    point(Phase::UP, topOf(4), 2);
    EXPECT_EQ(sent("changeChecker"), 0U);

    point(Phase::UP, topOf(4), 1);
    EXPECT_EQ(server().received("changeChecker").at(0).getIntegerArray("checkerMove"), (std::vector{7, 4}));
    expectAtRest();
}

TEST_F(Board, WhateverInterruptsADragPutsTheCheckerBack) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a resynchronisation", [&] { setPosition(CLASSIC_START); }},
        {"the turn passing",
         [&] {
             // The empty move ends the turn while the checker is still held.
             serverMoves({-1, -1});
         }},
        {"a dialog", [&] { opponentSends(action("resign").setInteger("type", 1)); }},
        {"a lost focus", [&] { platform().window().focusChanged.emit(false); }},
        {"the end", [&] { server().send(action("finish").setInteger("winner", 0).setInteger("type", 1)); }},
    };
    sitDown();
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        // Undoes what the previous interruption left behind, a dialog or a lost focus, so that
        // each case starts from the same table.
        popupManager().clear();
        platform().window().focusChanged.emit(true);
        setPosition(CLASSIC_START);
        roll(3, 1);
        player().lift({7, 4});
        ASSERT_TRUE(isShown("FakeChecker"));

        interrupt();
        expectAtRest();
        // The finger is still down after the interruption. Its late release over a valid target
        // must not play the move.
        point(Phase::UP, topOf(4));
        EXPECT_EQ(position(), CLASSIC_START);
    }
    EXPECT_EQ(sent("changeChecker"), 0U);
}

TEST_F(Board, MovesFasterThanTheirFlightsEndWhereTheModelHasThem) {
    sitDown();
    setPosition("0.12;3.01;5.014;18.113", false);
    // No wait between these moves: the same checker is sent on from 0 to 1, 2 and 3 while its
    // earlier flights are still under way, and the last step hits.
    for (int point = 0; point < 2; ++point) serverMoves({point, point + 1});
    serverMoves({2, 3}, {3, slots::MY_BAR});
    for (int checker = 0; checker < 4; ++checker) {
        serverMoves({18, slots::OPPONENT_TRAY});
        wait(130);
    }
    // Takes one of the four back out of the tray, which gives 13 - 4 + 1 = 10 on slot 18 and three
    // in the tray.
    serverMoves({slots::OPPONENT_TRAY, 18});

    EXPECT_EQ(position(), "0.11;3.11;5.014;18.110;24.01;27.13;");
    expectAtRest();
}

TEST_F(Board, ValuesOutOfRangeChangeNothing) {
    stage(CLASSIC_START, 3, 1);
    const std::vector<std::string> before = texts("Game_Screen");
    // One value below the range, the first one past the last slot, and one so large that adding to
    // it would overflow.
    for (const int bad : {-7, 28, INT32_MAX}) {
        board().move(5, bad, 0);
        board().move(bad, 5, 1);
        board().broke(5, 4, bad);
        board().setDice(bad, 2, true, mySeat());
        board().setDice(2, 2, true, bad);
        board().setTurnIndex(bad);
        board().setStartRoll(bad, 0, 0);
        board().setStartRoll(3, 0, bad);
        // The state is empty, so a message applied in spite of its bad turn or die would show as a
        // changed position.
        synchronize("", bad);
        synchronize("", 0, bad);
        // For the gift, 28 becomes 2800.
        server().send(action("sendGift").setInteger("gid", bad * (bad == 28 ? 100 : 1)).setInteger("pind", 0));
        server().send(action("sendGift").setInteger("gid", 1).setInteger("pind", bad));
    }
    // Both slots exist, but nothing stands on 3 at the start.
    board().move(3, 2, 0);

    EXPECT_EQ(position(), CLASSIC_START);
    EXPECT_EQ(texts("Game_Screen"), before);
    EXPECT_EQ(count("Present_Icon"), 2U);
    EXPECT_EQ(board().model().dice().totalDie(), 4);
    EXPECT_TRUE(TablePlayer::canMove());
}

TEST_F(Board, AnEmptyStateLosesNoChecker) {
    sitDown();
    synchronize("", 0);
    EXPECT_EQ(count("Checker"), 0U);
    setPosition(CLASSIC_START);
    // The thirty checkers that an empty state took out of sight must be available again for the
    // next position.
    EXPECT_EQ(count("Checker"), 30U);
    expectAtRest();
}

TEST_F(Board, OwnDiceSpinUntilTheirValuesComeAndLandByTheClock) {
    sitDown();
    setPosition(CLASSIC_START);
    // With the request claimed, the dice have no values and keep spinning, showing face 0, however
    // long the test waits.
    server().claim("dice");
    player().roll();
    wait(3000);
    const DicePair& dice = board().view().dice(Side::MY_CHECKER);
    EXPECT_EQ(dice.first.face(), 0);

    server().send(action("dice").setInteger("die1", 2).setInteger("die2", 5).setInteger("index", mySeat()));
    // The waits are counted in frames of a thirtieth of a second. This one stops 20 ms short of
    // frame 13, and the next ends 20 ms after frame 27, at 920 ms.
    wait(13 * 1000.0 / 30 - 20);
    EXPECT_EQ(dice.first.face(), 0);
    wait(14 * 1000.0 / 30 + 40);
    EXPECT_EQ(dice.first.face(), 2);
    EXPECT_EQ(dice.second.face(), 5);
    EXPECT_EQ(static_cast<engine::MovieClip&>(*dice.second.children().at(0)).currentFrame(), 1U);
}

TEST_F(Board, AFrameOfRollingOrDraggingAllocatesNothing) {
    sitDown();
    setPosition(CLASSIC_START);
    control().scriptDice({3, 1});
    player().roll();
    wait(100);
    const engine::Point from = TablePlayer::topOf(7);
    platform().pointer(Phase::DOWN, from.x, from.y);

    // Only the window's own events and frames, without the stand-in's ticks.
    const auto frame = [&](float step) {
        platform().clock().moveTo(platform().clock().now() + 5);
        platform().window().pointer.emit({Phase::MOVE, 0, from.x + step, from.y - step});
        platform().window().runFrame();
    };
    // One frame goes ahead of the count, so that anything set up on first use is not held against
    // the twenty that follow.
    frame(1);
    const int drawn = platform().fakeGraphics().framesDrawn();
    const auto before = engine::allocationCount();
    for (int step = 2; step < 22; ++step) frame(static_cast<float>(step));
    EXPECT_EQ(engine::allocationCount(), before);
    // Proves that the twenty frames were really drawn; skipped frames would allocate nothing
    // either. Face 0 likewise shows that the dice were still rolling.
    EXPECT_EQ(platform().fakeGraphics().framesDrawn(), drawn + 20);
    EXPECT_EQ(board().view().dice(Side::MY_CHECKER).first.face(), 0);
}

}  // namespace
}  // namespace game
