#include "game/connection/ServerController.h"
#include "support/ClientTest.h"
#include "support/TablePlayer.h"

namespace game {
namespace {

constexpr const char* JOIN = "Goto_Tournament/Orange_Button";
constexpr int FEE = 2000;
constexpr int PURSE = 5000;

/// Against the stand-in, by touches alone.
class TournamentPlay : public support::ClientTest {
protected:
    // Has to return void, since gtest's ASSERT macros leave the function with a plain return. The
    // daily bonus is off so that the purse changes by the fee alone: 5000 - 2000 = 3000.
    void enter(bool sparringPlayers = true, int places = 8) {
        prepare({.standIn = {.sparringPlayers = sparringPlayers,
                             .dailyBonus = false,
                             .tournamentPlaces = places,
                             .tournamentDelay = 12'000}});
        logIn({.money = PURSE, .level = 22});
        tapLabel(text("tournament"));
        tap("Classic_Backgammon");
        tap("Tournament_Detail_Button", 0);
        ASSERT_TRUE(isOpen(PopupId::MY_TOURNAMENT));
        ASSERT_FALSE(isOpen(PopupId::TOURNAMENT));
        ASSERT_EQ(me().money(), PURSE - FEE);
    }

    // A game screen alone is not enough, as the player may still be sitting at an ordinary table
    // when the call is accepted. The tournament's id tells the two apart, and it is read only once
    // a game screen exists.
    void awaitTournamentTable() {
        waitUntil([] { return root().getGameScreen() && root().details().tournamentID == 1; }, "the tournament table");
    }
};

TEST_F(TournamentPlay, LeadsFromTheListThroughEveryRoundToThePodium) {
    // The rounds are the times the places can be halved down to one: 8, 4, 2, 1 makes three. The
    // first pair is spelled out to give the list its type, which the bare braces then convert to.
    for (const auto& [places, rounds] : {std::pair{8, 3}, {16, 4}, {4, 2}}) {
        SCOPED_TRACE(std::to_string(places) + " players");
        enter(true, places);
        EXPECT_EQ(count("Pairing"), static_cast<size_t>(std::min(places / 2, 8)));
        waitUntil([this] { return isShown("Bracket"); }, "the bracket");
        EXPECT_TRUE(shows(text("guest")));
        // The bracket of four begins at the semi-finals' places.
        EXPECT_EQ(isShown("Tree_Holder_1"), places > 4);

        support::TablePlayer player(platform(), control());
        for (int round = 1; round <= rounds; ++round) {
            waitUntil([this] { return canTap(JOIN); }, "the call of round " + std::to_string(round));
            tap(JOIN);
            awaitTournamentTable();
            player.playStartRoll();
            // One checker from winning, and on roll.
            const standin::Seat seat = world().table().seat;
            control().setPosition(world().pid(), seat == 0 ? "0.01;12.115" : "0.11;12.015", seat);
            player.playGame();
            waitUntil([] { return root().currentScreenID() == Game::ZONE_SCREEN; }, "the lobby");
        }

        waitUntil([this] { return isOpen(PopupId::TOURNAMENT_FINISH); }, "the result");
        EXPECT_EQ(texts("Degree_Holder").at(0), "1");
        EXPECT_EQ(texts("Name_Holder_1").at(0), me().shortName());
        // Half of the fees, on top of which the games played may have brought a level's reward.
        EXPECT_EQ(std::stoi(texts("Tournament_Finish/Money_Holder").at(0)), FEE * places / 2);
        EXPECT_GE(me().money(), PURSE - FEE + FEE * places / 2);
        tap("Tournament_Finish/Orange_Button");
        // The icon has to be gone before the next pass, which enters a tournament afresh.
        EXPECT_FALSE(isShown("Room_Screen/Tournament_Icon"));
    }
}

TEST_F(TournamentPlay, ACallIsJoinedFromAnotherTable) {
    enter();
    tap("MyTournament/Close");
    ServerController::getInstance().quickJoin("long");
    waitUntil([this] { return canTap(JOIN); }, "the call");
    ASSERT_EQ(root().currentScreenID(), Game::GAME_SCREEN);
    // Drops the requests that led to the first table, so the count below is of those sent after
    // the tap.
    server().forgetReceived();

    tap(JOIN);
    awaitTournamentTable();
    support::TablePlayer(platform(), control()).playStartRoll();
    // Either kind of request may bring the player to the table, but only one may be sent in all.
    EXPECT_EQ(server().received<net::QuickJoinRequest>().size() + server().received<net::JoinGameRequest>().size(), 1U);
    EXPECT_FALSE(isOpen(PopupId::GOTO_TOURNAMENT));
}

TEST_F(TournamentPlay, IgnoringTheCallDisqualifies) {
    enter();
    tap("MyTournament/Close");
    waitUntil([this] { return canTap(JOIN); }, "the call");
    waitUntil([this] { return !warning().empty(); }, "the warning", 90'000);
    EXPECT_EQ(warning(), text("disqualified"));
    EXPECT_FALSE(isOpen(PopupId::GOTO_TOURNAMENT));
}

TEST_F(TournamentPlay, WithoutOpponentsItIsCancelledAndTheFeeComesBack) {
    enter(false);
    waitUntil([this] { return !warning().empty(); }, "the warning");
    // Looks again six seconds later, so that the warning, the closed popup and the returned fee
    // are shown to last.
    wait(6000);
    EXPECT_EQ(warning(), text("tournamentCancel"));
    EXPECT_FALSE(isOpen(PopupId::MY_TOURNAMENT));
    EXPECT_EQ(me().money(), PURSE);
}

}  // namespace
}  // namespace game
