/*
 * Plays games of the three variants by touch against an opponent who plays by himself, and cuts
 * the link in various phases to see that the table comes back as it was. `WholeGame` runs once per
 * variant with that live opponent, whose pace the tests change to hold a phase or to hurry on.
 * `Rejoin` uses the frozen opponent instead, so that a test decides what happens before, during
 * and after the break.
 */
#include "table/TableTest.h"

namespace game {
namespace {

using support::TablePlayer;

class WholeGame : public TableTest, public testing::WithParamInterface<standin::Variant> {
protected:
    void SetUp() override {
        prepare({.standIn = {.sparringPlayers = false, .dailyBonus = false, .sparringPace = 400}});
        logIn();
        // Calls the seating helper directly, because the fixture's own `sitDown` would freeze the
        // opponent, who has to play here.
        support::seating::sitDown(*this, GetParam());
    }

    /// Cuts the link, and waits until the player is back at the table.
    void dropAndRejoin() {
        // The count is taken before the link is cut: requests from the first arrival are already
        // in it, so only a further one shows the rejoin.
        const size_t before = sent("opponent");
        control().dropLink(world().pid());
        wait(100);
        EXPECT_TRUE(isOpen(PopupId::RECONNECT));
        waitUntil([&] { return sent("opponent") > before; }, "the rejoin");
        wait(50);
        EXPECT_FALSE(isOpen(PopupId::RECONNECT));
        player().checkPosition();
    }

    // Must be called right after the clock has started, as it expects the full 60 seconds first
    // and 58 after two more.
    void expectClockRunsFor(const std::string& panel) {
        EXPECT_EQ(clockOf(panel), "60");
        wait(2000);
        EXPECT_EQ(clockOf(panel), "58");
    }

    void playToTheEnd() {
        player().playGame();
        wait(100);
        // Counts the games of the whole table, so this holds only for the first one played there.
        EXPECT_EQ(world().table().gamesFinished, 1);
    }
};

TEST_P(WholeGame, IsPlayedByTouchesAndThenAnother) {
    // A copy, so that the game's changes to the account can be measured against it.
    const standin::Account before = control().account(world().pid());
    playToTheEnd();
    const standin::Account& after = control().account(world().pid());

    // Only a blocked arabic game has no result; the next one then begins by itself.
    const bool decided = after.gamesPlayed > before.gamesPlayed;
    if (GetParam() != Kind::ARABIC) {
        EXPECT_TRUE(decided);
    }
    ASSERT_EQ(isOpen(PopupId::FINISH), decided);
    if (decided) {
        const bool won = after.gamesWon > before.gamesWon;
        EXPECT_EQ(won, board().model().position().collected() == CHECKERS_PER_SIDE);
        EXPECT_TRUE(shows(text(won ? "gameWon" : "gameLost")));
        tap("Green_Button");
    }
    player().playStartRoll();
    EXPECT_TRUE(player().playTurn());
}

TEST_P(WholeGame, SurvivesARejoinInEveryPhase) {
    // A slow opponent keeps the phase still while the link is down and while the clock is watched
    // for two seconds.
    world().options().sparringPace = 5000;
    control().scriptDice({6});
    player().roll();
    wait(100);
    dropAndRejoin();
    EXPECT_EQ(board().turnIndex(), Backgammon::NOBODY);
    // The joined text is empty only if both clocks are hidden, as they are until the start roll is
    // decided.
    EXPECT_EQ(clockOf("My_Profile") + clockOf("Opponent_Profile"), "");

    control().scriptDice({6, 1});
    player().playStartRoll();
    ASSERT_TRUE(board().isMyTurn());
    dropAndRejoin();
    expectClockRunsFor("My_Profile");

    // A first double six lets two checkers off the long variant's head, also after a rejoin in mid-turn.
    roll(6, 6);
    const std::string start = position();
    player().drag({23, 17});
    wait(100);
    dropAndRejoin();
    // The move was dragged but the turn not finished, so the rejoin puts the checker back. The
    // dice stay: the player cannot roll again and plays the same double six.
    EXPECT_EQ(position(), start);
    EXPECT_FALSE(TablePlayer::canRoll());
    EXPECT_EQ(board().model().situation().headMovementCount, GetParam() == Kind::CLASSIC ? 1 : 2);
    expectClockRunsFor("My_Profile");
    player().playTurn();

    dropAndRejoin();
    EXPECT_TRUE(shows(text("opponentTurn")));
    EXPECT_FALSE(TablePlayer::canRoll());
    expectClockRunsFor("Opponent_Profile");

    // Back to the quick pace, so that the next break falls in a game well under way, with dice
    // waiting to be played.
    world().options().sparringPace = 400;
    for (int turn = 0; turn < 8; ++turn) player().playTurn();
    player().awaitDice();
    dropAndRejoin();
    playToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Variants, WholeGame,
                         testing::Values(standin::Variant::CLASSIC, standin::Variant::LONG, standin::Variant::ARABIC),
                         [](const auto& info) { return standin::nameOf(info.param); });

class Rejoin : public TableTest {
protected:
    // Returns while the link may still be down, so a test can let something happen meanwhile; the
    // tests wait for the return themselves.
    void dropLink() {
        control().dropLink(world().pid());
        wait(100);
    }
};

TEST_F(Rejoin, KeepsPinsAndTheAutoRoll) {
    sitDown(Kind::ARABIC);
    // An entry is the point, a dot, the seat and the number of checkers: "7.11;7.02" puts one of
    // seat 1 and two of seat 0 on point 7. Each side adds up to 15.
    const std::string pins = "0.113;7.11;7.02;15.01;15.11;23.012;";
    tap("Auto_Dice");
    setPosition(pins);
    dropLink();
    wait(4000);
    EXPECT_EQ(position(), pins);
    // Nothing in the test rolls, so dice to move with can only come from the auto-roll.
    EXPECT_TRUE(TablePlayer::canMove());
}

TEST_F(Rejoin, BringsBackAPendingResignationAndAMissedResult) {
    sitDown();
    setPosition(CLASSIC_START, false);
    opponentSends(action("resign").setInteger("type", 1));
    dropLink();
    wait(3000);
    tap("Resign_Response/Yellow_Button");

    tap("Quit_Button");
    tap("Game_Option");
    dropLink();
    // Sent while the link is down, so the player can learn of the result only by rejoining.
    opponentSends(action("resignResponse").setInteger("response", 1));
    wait(3000);
    EXPECT_TRUE(shows(text("gameLost")));
    EXPECT_EQ(warning(), "");
    EXPECT_TRUE(canTap("Finish_Popup/Orange_Button"));
}

TEST_F(Rejoin, TheOpponentsAbsenceBlocksTheTableAndFreezesTheClock) {
    sitDown();
    setPosition(CLASSIC_START);
    wait(5000);
    server().send(action("reconnect").setBoolean("connected", false));
    wait(5000);
    // Ten seconds have passed, but the clock stopped after the first five.
    EXPECT_EQ(clockOf("My_Profile"), "55");
    EXPECT_FALSE(TablePlayer::canRoll());

    server().send(action("reconnect").setBoolean("connected", true));
    // A new turn starts the clock afresh, hence 59 after one second and not 54.
    setPosition(CLASSIC_START);
    wait(1000);
    EXPECT_FALSE(isOpen(PopupId::RECONNECT));
    EXPECT_EQ(clockOf("My_Profile"), "59");
    EXPECT_TRUE(TablePlayer::canRoll());
}

}  // namespace
}  // namespace game
