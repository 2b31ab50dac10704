/*
 * Drops the link at different moments of a game and checks that the client comes back to the state
 * the referee holds. The opponent and the rules come from a simulated world, which the tests steer
 * through control() and read through world(). A typical test sits down, plays to a chosen moment,
 * calls drop() and compares the board, the turn and the allowed actions with the referee's table.
 */
#include "game/piece/Backgammon.h"
#include "game/screen/GameScreen.h"
#include "protocol/ProtocolTest.h"
#include "support/TablePlayer.h"

namespace {

using namespace game;
using standin::Phase;
using support::DroppingTest;
using support::TablePlayer;

/// The real client at a table of the stand-in, against a sparring player.
class Rejoin : public DroppingTest {
protected:
    void SetUp() override { prepare({.standIn = {.dailyBonus = false}}); }

    void sitDownFor(const std::string& variant) {
        logIn();
        controller().joinRoom("17");
        settle();
        controller().quickJoin(variant, true, 150, 60);
        settle();
    }

    /// Cuts the link and waits until the player is back.
    void drop() {
        cutLink();
        ASSERT_TRUE(bannerShows());
        ASSERT_TRUE(platform().advanceUntil([&] { return !bannerShows(); }, 3000));
        wait(100);
        ASSERT_TRUE(root().touchable());
    }

    void expectSameGameAsTheReferee() {
        const standin::TableView table = world().table();
        ASSERT_NE(root().getGameScreen(), nullptr);
        ASSERT_TRUE(root().getGameScreen()->isStarted());
        player().checkPosition();
        // In the start roll the turn belongs to nobody and the player may roll, whatever turn the
        // table holds.
        EXPECT_EQ(TablePlayer::board().turnIndex(), table.phase == Phase::START_ROLL ? Backgammon::NOBODY : table.turn);
        EXPECT_EQ(TablePlayer::canMove(), table.isMyTurn() && table.phase == Phase::MOVE);
        EXPECT_EQ(TablePlayer::canRoll(),
                  table.phase == Phase::START_ROLL || (table.isMyTurn() && table.phase == Phase::ROLL));
    }

    /// Throws the next own dice.
    void rollOwn(int die1, int die2) {
        ASSERT_TRUE(platform().advanceUntil(TablePlayer::canRoll));
        // The dice are set only when the player may roll, so that they are not used up by a throw
        // of the opponent.
        control().scriptDice({die1, die2});
        player().roll();
    }

    void opponentSends(const net::TypedMap& request) {
        control().request(world().table().opponent, request);
        wait(100);
    }

    TablePlayer player() { return {platform(), control()}; }
};

class RejoinEachVariant : public Rejoin, public testing::WithParamInterface<const char*> {};

TEST_P(RejoinEachVariant, AtEveryMomentOfAGameWhichIsThenPlayedToItsEnd) {
    const auto dropAt = [&](const char* moment) {
        SCOPED_TRACE(moment);
        drop();
        expectSameGameAsTheReferee();
    };
    // Without a device id the client still has to come back as the same player, which the
    // comparison of pid at the end checks.
    platform().device().facts().deviceId.clear();
    sitDownFor(GetParam());
    const int pid = me().pid();

    drop();
    EXPECT_TRUE(isOpen(PopupId::WAITING));
    player().roll();
    dropAt("in the start roll");

    player().playStartRoll();
    ASSERT_TRUE(platform().advanceUntil(TablePlayer::canRoll));
    dropAt("before the own roll");
    const int seconds = root().getGameScreen()->getTurnTime();
    wait(3000);
    EXPECT_EQ(root().getGameScreen()->getTurnTime(), seconds - 3);

    rollOwn(2, 1);
    const std::string atTurnStart = TablePlayer::state();
    player().drag({23, 22});
    ASSERT_NE(TablePlayer::state(), atTurnStart);
    // The turn is not finished, so the referee does not know of the step from 23 to 22. The rejoin
    // puts the checker back, and the whole turn can be played again.
    dropAt("in the middle of the own turn");
    EXPECT_EQ(TablePlayer::state(), atTurnStart);

    player().playTurn();
    dropAt("before the opponent's roll");
    ASSERT_TRUE(platform().advanceUntil([&] { return world().table().phase == Phase::MOVE; }));
    dropAt("in the opponent's turn");

    player().playGame();
    EXPECT_EQ(world().pid(), pid);
    EXPECT_EQ(world().table().gamesFinished, 1);
}

INSTANTIATE_TEST_SUITE_P(, RejoinEachVariant, testing::Values("classic", "long", "arabic"),
                         [](const auto& info) { return info.param; });

TEST_F(Rejoin, TheFirstTurnsHeadAllowanceIsKeptAndNotGrantedAgain) {
    // A drag that the rules refuse leaves the position as it was, so comparing the state before
    // and after tells whether the checker left point 23.
    const auto leavesHead = [&](int to) {
        const std::string before = TablePlayer::state();
        player().drag({23, to});
        return TablePlayer::state() != before;
    };
    sitDownFor("long");
    player().playStartRoll();
    rollOwn(3, 3);
    // With 3-3 in the first turn two checkers may leave the head, and the drop must not cost that.
    // In the later turn the same throw lets only one go, even after another drop.
    drop();
    EXPECT_TRUE(leavesHead(20));
    EXPECT_TRUE(leavesHead(20));
    player().playTurn();

    ASSERT_TRUE(platform().advanceUntil(TablePlayer::canRoll));
    drop();
    rollOwn(3, 3);
    EXPECT_TRUE(leavesHead(20));
    EXPECT_FALSE(leavesHead(20));
}

TEST_F(Rejoin, AResignationThatAwaitsTheAnswerIsOfferedAgain) {
    sitDownFor("classic");
    player().playStartRoll();
    opponentSends(support::sampleMessage("resign"));
    drop();

    ASSERT_TRUE(isOpen(PopupId::RESIGN_ANSWER));
    tap("Red_Button");
    EXPECT_TRUE(shows(text("gameWon")));
}

TEST_F(Rejoin, AGameThatEndedMeanwhileShowsItsResultButAResultThatWasSeenStartsNoNewGame) {
    sitDownFor("classic");
    player().playStartRoll();
    MessageFactory::prepareAndSend(MessageFactory::RESIGN, MARS_GAME);
    // The resignation has to leave before the link is cut, or the opponent would have nothing to
    // accept.
    settle();
    cutLink();
    opponentSends(support::sampleMessage("resignResponse").setInteger("response", 1));
    wait(3000);
    EXPECT_TRUE(shows(text("gameLost")));

    const int gold = me().money();
    // The result has been shown, so this return leads to the zone screen, with no table and no
    // second change of the money.
    drop();
    EXPECT_EQ(root().currentScreenID(), Game::ZONE_SCREEN);
    EXPECT_EQ(control().table(world().pid()), std::nullopt);
    EXPECT_EQ(me().money(), gold);
}

}  // namespace
