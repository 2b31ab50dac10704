/*
 * Plays games between two scripted peers, Ann in seat 0 and Bob in seat 1, and checks the events
 * each receives. Most tests seat both, fix the position and the dice, send requests and then take
 * the expected events, and what has been taken is gone from the queue. The tests move the clock
 * themselves with server.advance. A position entry such as 13.015 reads as point 13, side 0, 15
 * checkers, side 0 being the player whose view it is.
 */
#include "StandinPeer.h"

namespace standin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Slots = std::vector<int>;
using StandinTable = StandinTest;
using StandinRejoin = StandinTest;

const int GOLD = Options().startGold;

// The type offered is the type of the finish once the offer is accepted; 2 is also the type of a
// mars.
TypedMap resignation(int type) {
    return message("resign").setInteger("type", type);
}

TypedMap answer(bool accepted) {
    return message("resignResponse").setInteger("response", accepted);
}

TEST_F(StandinTable, TwoPeopleGetEachOtherAndRollUntilOneBegins) {
    server.options().sparringPlayers = true;
    ann.quickJoin();
    server.advance(2 * server.options().sparringDelay);  // longer than if Bob were not about
    bob.quickJoin();
    EXPECT_EQ(ann.take("opponent")->getTypedMap("playeresobj").getInteger("pid"), bob.pid);

    control.scriptDice({3, 3, 2, 5});
    // Five requests give four outcomes: Ann's 3 waits for Bob (-1), her second request draws no
    // die, Bob's 3 ties (-2), Ann's 2 waits again (-1) and Bob's 5 beats it, so seat 1 begins.
    for (Peer* player : {&ann, &ann, &bob, &ann, &bob}) player->ask("startRoll");
    for (const int outcome : {-1, -2, -1, 1}) EXPECT_THAT(bob.take("startRoll"), Has("index", outcome));
}

TEST_F(StandinTable, AHitReachesTheOpponentInTheirFrameAndAnUndoBothPlayers) {
    startGame();
    control.setPosition(ann.pid, "13.015;11.11;0.114", 0);
    roll(ann, 2, 5);

    ann.move({13, 11});
    EXPECT_THAT(ann.actions(), IsEmpty());
    // Bob counts points from his own side, so 13 and 11 become 23 - 13 = 10 and 23 - 11 = 12. The
    // bar is 24 for one's own checkers and 25 for the opponent's, which is why Ann's undo below
    // brings the same checker back from 25.
    EXPECT_THAT(bob.take("changeChecker"),
                AllOf(Has("checkerMove", Slots{10, 12}), Has("opponentCheckerMove", Slots{12, 24}), Has("index", 0)));

    ann.ask("undo");
    EXPECT_THAT(ann.take("changeChecker"),
                AllOf(Has("checkerMove", Slots{11, 13}), Has("opponentCheckerMove", Slots{25, 11}), Has("undo", true)));
    EXPECT_THAT(bob.take("changeChecker"), Has("opponentCheckerMove", Slots{24, 12}));
    EXPECT_EQ(ann.table().state, "0.114;11.11;13.015;");
}

TEST_F(StandinTable, DiceThatCannotBePlayedPassTheTurn) {
    startGame();
    control.setPosition(ann.pid, "24.01;22.12;21.12;16.12", 0);
    // From the bar at 24 the dice 2 and 3 lead to 22 and 21, each held by two of Bob's checkers,
    // so the roll itself passes the turn.
    control.scriptDice({2, 3});
    ann.ask("dice");
    EXPECT_THAT(bob.take("dice"), Has("index", 1));

    control.setPosition(ann.pid, "24.01;22.12;21.12;16.12", 0);
    // The 6 enters on 18, but the 2 would then lead to 16, which is held, so the turn ends after
    // one move. Ann is told of the new index with -1, -1 in place of a move.
    roll(ann, 6, 2);
    ann.move({24, 18});
    EXPECT_THAT(ann.take("changeChecker"), AllOf(Has("checkerMove", Slots{-1, -1}), Has("index", 1)));
    EXPECT_THAT(bob.take("changeChecker"), AllOf(Has("checkerMove", Slots{25, 5}), Has("index", 1)));
}

TEST_F(StandinTable, AnIllegalMovePutsTheTurnBackForBoth) {
    startGame({Variant::LONG});
    roll(ann, 2, 5);
    ann.move({23, 21});
    // Both moves fit a die, 23 - 2 = 21 and 23 - 5 = 18, but long backgammon lets only one checker
    // a turn leave the starting point. The whole turn is put back, the first move too, with the
    // same dice.
    ann.move({23, 18});

    const auto asRolled = AllOf(Has("indx", 0), Has("lastDiceIndx", 0), Has("die1", 2), Has("die2", 5));
    EXPECT_THAT(ann.take("synchronize"), AllOf(asRolled, Has("state", std::string("11.115;23.015;"))));
    EXPECT_THAT(bob.take("synchronize"), AllOf(asRolled, Has("state", std::string("11.015;23.115;"))));
}

TEST_F(StandinTable, AMarsPaysDoubleAndTheLevelItsReward) {
    startGame({.stake = 101});
    control.editAccount(ann.pid, [](Account& account) { account.xp = 5; });
    // Ann's last checker stands on 0 and Bob has borne off none of his fifteen, so taking it off
    // to 26 wins a mars: 2 * 101 = 202, and 30 more for the new level.
    control.setPosition(ann.pid, "0.01;12.115", 0);
    roll(ann, 1, 2);
    ann.move({0, 26});

    EXPECT_THAT(bob.take("finish"), AllOf(Has("winner", 0), Has("type", 2)));
    EXPECT_EQ(ann.account().level, 2);
    EXPECT_EQ(ann.account().gold, GOLD + 202 + 30);
    EXPECT_EQ(bob.account().gold, GOLD - 202);
    EXPECT_EQ(bob.account().xp, 2);
}

TEST_F(StandinTable, AGameIsLostByResigningByTheClockAndByLeaving) {
    startGame({.stake = 100, .turnSeconds = 20});
    ann.send(resignation(1));
    ann.send(answer(true));  // not hers to give
    bob.send(answer(false));
    EXPECT_THAT(ann.actions(), ElementsAre("resignResponse"));
    ann.send(resignation(2));
    bob.send(answer(true));
    EXPECT_THAT(ann.take("finish"), AllOf(Has("winner", 1), Has("type", 2)));

    ann.getReady();
    bob.getReady();
    // The 1 is Ann's and the 6 is Bob's, so Bob begins and it is his time that runs out below.
    control.scriptDice({1, 6});
    server.advance(21'000);  // the start dice are thrown for them
    server.advance(20'000);
    EXPECT_FALSE(ann.take("finish"));
    server.advance(1'000);
    EXPECT_THAT(ann.take("finish"), Has("winner", 0));

    ann.getReady();
    bob.getReady();
    bob.leaveTable();
    EXPECT_THAT(ann.take("finish"), Has("winner", 0));
    EXPECT_EQ(ann.account().gamesWon, 2);
    EXPECT_EQ(bob.account().gamesPlayed, 3);
}

TEST_F(StandinTable, ABlockedArabicGameHasNoWinnerAndStartsAgain) {
    startGame({Variant::ARABIC, 150});
    // Each side has one checker caught under the other's, on 0 and on 23. Once Ann's last free
    // checker joins the stack on 0 the game ends with winner -1, and no gold changes hands.
    control.setPosition(ann.pid, "0.11;0.013;1.01;23.01;23.114", 0);
    roll(ann, 1, 2);
    ann.move({1, 0});
    EXPECT_THAT(bob.take("finish"), Has("winner", -1));
    EXPECT_EQ(ann.account().gold, GOLD);

    ann.getReady();
    bob.getReady();
    EXPECT_EQ(ann.table().phase, Phase::START_ROLL);
}

TEST_F(StandinTable, ChatAndPaidGiftsReachBothPlayers) {
    startGame();
    control.editAccount(ann.pid, [](Account& account) { account.gold = 150; });
    ann.send(net::PublicMessageRequest{.text = "Merhaba"});
    // One gift costs 100, so 150 gold pays for the first, and Bob hears nothing of the second.
    for (int i = 0; i < 2; ++i) ann.send(message("sendGift").setInteger("gid", 1).setInteger("pind", 1));

    EXPECT_EQ(ann.take<net::PublicMessageEvent>()->text, "Merhaba");
    EXPECT_EQ(bob.take<net::PublicMessageEvent>()->text, "Merhaba");
    EXPECT_THAT(bob.actions(), ElementsAre("sendGift"));
    EXPECT_EQ(ann.account().gold, 50);
}

TEST_F(StandinTable, ASparringPlayerTakesTheFreeSeatAndPlaysEachVariantToItsEnd) {
    server.options().sparringPlayers = true;
    for (const Variant variant : {Variant::CLASSIC, Variant::LONG, Variant::ARABIC}) {
        ASSERT_TRUE(ann.quickJoin({variant, 150}));
        // An hour of game time bounds the loop, so a game that stalls fails for want of a finish.
        for (int second = 0; second < 3600 && ann.table().gamesFinished == 0; ++second) {
            server.advance(1000);
            ann.playStep();
        }
        EXPECT_THAT(ann.actions(), AllOf(testing::Contains("finish"), testing::Not(testing::Contains("synchronize"))));
        ann.leaveTable();
        EXPECT_FALSE(bob.joinGame(ann.gameId));
    }
}

TEST_F(StandinRejoin, MidTurnBothGetTheTurnsStartAndTheClockHasWaited) {
    startGame({.turnSeconds = 10});
    const std::string start = ann.table().state;
    roll(ann, 6, 5);
    ann.move({23, 17});
    bob.forget();

    ann.drop();
    EXPECT_THAT(bob.take("reconnect"), Has("connected", false));
    // Thirty seconds are three turns' worth, yet the game goes on, because the clock stands while
    // Ann is away. It runs again after her return, and 11 seconds then cost her the game.
    server.advance(30'000);
    ASSERT_TRUE(ann.rejoin());

    EXPECT_THAT(ann.take("synchronize"), AllOf(Has("state", start), Has("lastDiceIndx", 0), Has("die1", 6)));
    EXPECT_THAT(ann.actions(), ElementsAre("startGame", "opponent"));
    EXPECT_THAT(bob.actions(), ElementsAre("reconnect", "synchronize"));
    server.advance(11'000);
    EXPECT_THAT(bob.take("finish"), Has("winner", 1));
}

TEST_F(StandinRejoin, TheStartRollBeginsAfreshEvenIfTheOldLinkStillLooksOpen) {
    ann.quickJoin();
    bob.quickJoin();
    ann.ask("startRoll");
    Peer again(server);
    again.token = ann.token;
    again.gameId = ann.gameId;

    ASSERT_TRUE(again.rejoin());
    EXPECT_FALSE(ann.isConnected());
    EXPECT_THAT(bob.take("synchronize"), AllOf(Has("indx", -1), Has("lastDiceIndx", -1)));
    // Her earlier throw must be forgotten. If it still counted, this request would draw no die and
    // bring no event.
    again.ask("startRoll");
    EXPECT_TRUE(again.take("startRoll"));
}

TEST_F(StandinRejoin, PlayIsHeldUntilBothAreBackAndAnOfferIsRepeated) {
    startGame();
    bob.send(resignation(1));
    ann.drop();
    bob.drop();

    ASSERT_TRUE(ann.rejoin());
    // Bob is still away, so this request brings no dice; the same request after his return does.
    ann.ask("dice");
    EXPECT_THAT(ann.actions(), ElementsAre("startGame", "opponent", "synchronize", "reconnect", "resign"));
    ASSERT_TRUE(bob.rejoin());
    EXPECT_THAT(bob.take("synchronize"), AllOf(Has("indx", 0), Has("lastDiceIndx", 1)));
    ann.ask("dice");
    EXPECT_THAT(ann.actions(), ElementsAre("reconnect", "synchronize", "dice"));
}

TEST_F(StandinRejoin, AResultThatWasMissedIsToldOnReturn) {
    startGame();
    ann.drop();
    bob.leaveTable();
    ASSERT_TRUE(ann.rejoin());
    EXPECT_THAT(ann.actions(), ElementsAre("startGame", "opponent", "synchronize", "finish"));
    EXPECT_EQ(ann.account().gamesWon, 1);
}

TEST_F(StandinRejoin, TheSeatIsKeptForItsOwnerAloneAndNotForEver) {
    startGame();
    ann.drop();
    Peer stranger(server);
    EXPECT_FALSE(stranger.logIn({}, "guessed"));
    ASSERT_TRUE(stranger.logIn());
    EXPECT_FALSE(stranger.joinGame(ann.gameId, true));

    // The token and game id that brought Ann back in the tests above no longer do so once this
    // time is up and Bob is ready for the next game.
    server.advance(server.options().rejoinTime);
    EXPECT_THAT(bob.take("finish"), Has("winner", 1));
    bob.getReady();
    EXPECT_FALSE(ann.rejoin());
}

}  // namespace
}  // namespace standin
