/*
 * Drives the slide-in panel with which the server calls a player to a tournament or challenge
 * table. A test sends a gotoTournament or gotoChallenge message with a status, lets time pass,
 * taps the join button, and then reads which requests the client made. The cases cover the
 * countdown, withdrawal by status -1, calls that arrive while the player sits at a table, and the
 * stacking of several panels.
 */
#include "game/app/Config.h"
#include "game/connection/ServerController.h"
#include "support/ClientTest.h"
#include "support/SampleMessages.h"
#include "support/TablePlayer.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* JOIN = "Goto_Tournament/Orange_Button";
constexpr platform::Milliseconds SLIDE = 2100;

net::TypedMap call(std::string_view action, int status) {
    return support::sampleMessage(action).setInteger("status", status);
}

class Call : public support::ClientTest {
protected:
    // Brings a call to rest before the test goes on. The record is cleared last, so requests
    // counted afterwards stem from what the test does next, not from logging in or sitting down.
    void receive(const net::TypedMap& message) {
        server().send(message);
        wait(SLIDE);
        server().forgetReceived();
    }

    // Leaves the player at a table with the opening roll done. Follow it with receive() before
    // counting requests, so that those made on the way to this table are not included.
    void sitDown() {
        prepare({.standIn = {.dailyBonus = false}});
        logIn();
        ServerController::getInstance().quickJoin("classic");
        support::TablePlayer(platform(), control()).playStartRoll();
    }

    // Counts both ways of asking for a table: opening or finding one on given terms, and joining
    // one by its id.
    size_t tableRequests() {
        return server().received<net::QuickJoinRequest>().size() + server().received<net::JoinGameRequest>().size();
    }

    /// The dialogs on the popup layer, as boxes of the stage.
    static std::vector<engine::Rect> panels() {
        std::vector<engine::Rect> boxes;
        for (const auto& shown : root().popupLayer().children()) {
            // A frame is relative to its popup, so the popup's position is added to get stage
            // coordinates. The cast throws if anything but a PopupClass is on the layer.
            const engine::Rect frame = dynamic_cast<const PopupClass&>(*shown).frame();
            boxes.push_back({shown->x() + frame.x, shown->y() + frame.y, frame.width, frame.height});
        }
        return boxes;
    }
};

class EitherCall : public Call, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Both, EitherCall, testing::Values("gotoTournament", "gotoChallenge"),
                         [](const auto& action) { return action.param; });

TEST_P(EitherCall, SlidesInOnceFollowsLaterMessagesAndJoinsTheLatestTable) {
    logIn();
    // The countdown runs during the slide: 5 seconds less 2.1 leaves 2.9, shown rounded up as
    // 00:03. The 9 seconds after that run well past the end, and the clock has to stay at 00:00.
    server().send(call(GetParam(), 2).setString("name", "").setInteger("remainingTime", 5));
    EXPECT_GE(panels().at(0).x, Config::stageWidth());
    EXPECT_TRUE(shows(Language::format(GetParam() + "2", text("guest"))));
    EXPECT_FALSE(isShown(JOIN));
    wait(SLIDE);
    EXPECT_TRUE(shows("00:03"));
    EXPECT_TRUE(canTap("Online_People"));
    wait(9000);
    EXPECT_TRUE(shows("00:00"));

    // The name decodes to "Can %s": plus is a space and %25 a percent sign. The decoded %s must
    // appear as it is, not be taken for a placeholder. The panel already stands in place, so its
    // button can be tapped without another wait.
    server().send(call(GetParam(), 3).setString("name", "Can+%25s").setInteger("gameID", 77));
    EXPECT_TRUE(shows(Language::format(GetParam() + "3", "Can %s")));
    EXPECT_TRUE(shows("00:30"));
    tap(JOIN);
    ASSERT_THAT(server().received<net::JoinGameRequest>(), SizeIs(1));
    EXPECT_EQ(server().received<net::JoinGameRequest>()[0].gameId, 77);
    EXPECT_FALSE(isShown("Goto_Tournament"));
}

TEST_P(EitherCall, IsWithdrawnWithoutATraceAndSlidesInAfreshLater) {
    logIn();
    // A withdrawal with no panel open must not bring one up. The second one, below, has to remove
    // the panel at once, which is why no wait follows it.
    server().send(call(GetParam(), -1));
    EXPECT_FALSE(isShown("Goto_Tournament"));
    receive(call(GetParam(), 3));
    server().send(call(GetParam(), -1));
    EXPECT_FALSE(isShown("Goto_Tournament"));
    EXPECT_EQ(warning(), GetParam() == "gotoTournament" ? text("disqualified") : "");

    server().send(call(GetParam(), 3));
    // The new panel begins its slide from outside again, so its button is out of reach until the
    // slide is over.
    EXPECT_FALSE(canTap(JOIN));
    wait(SLIDE);
    EXPECT_TRUE(canTap(JOIN));
}

TEST_F(Call, TheHostOpensATableOnTheTournamentsOrTheChallengesTerms) {
    logIn();
    // Gives the terms of the table that the client asks for. A warning may come up first, and is
    // confirmed before the request is read. receive() has cleared the record, so the first request
    // is the one this tap caused; at() and value() throw if there is none.
    const auto opened = [this](const net::TypedMap& message) {
        receive(message);
        tap(JOIN);
        wait(100);
        if (!warning().empty()) tapLabel(text("ok"));
        const net::TypedMap details = server().received<net::QuickJoinRequest>().at(0).gameDetails.value();
        return std::tuple(details.getString("gameType"), details.getInteger("money"), details.getInteger("time"),
                          details.getInteger("tournamentID"));
    };
    // The tournament's table has no stake and carries its id, while the challenge's table has a
    // stake and -1 in place of a tournament.
    EXPECT_EQ(opened(call("gotoTournament", 1).setInteger("tournamentID", 7)), std::tuple("long", 0, 30, 7));
    EXPECT_EQ(opened(call("gotoChallenge", 1)), std::tuple("long", 500, 40, -1));
}

TEST_F(Call, AtATableOnlyATournamentCallWithATableTakesThePlayerAway) {
    sitDown();
    // In turn: a challenge whose table could be joined from the lobby, two statuses outside those
    // used elsewhere here, and a tournament id beyond the known ones. The button closes the panel
    // in each case, and the player stays seated.
    for (const net::TypedMap& message : {call("gotoChallenge", 3), call("gotoChallenge", 9), call("gotoTournament", -5),
                                         call("gotoTournament", 1).setInteger("tournamentID", 99)}) {
        receive(message);
        tap(JOIN);
        wait(SLIDE);
        EXPECT_FALSE(isShown("Goto_Tournament"));
        EXPECT_THAT(server().received<net::LeaveRoomRequest>(), IsEmpty());
        EXPECT_EQ(tableRequests(), 0U);
    }
}

TEST_F(Call, TheJoinWaitsForTheLobbyAndClosingTheCallCancelsIt) {
    sitDown();
    receive(call("gotoTournament", 3));
    // Holds back the client's wish to leave, so that the test itself decides when the room is
    // left.
    server().intercept(
        [](const net::Request& request) { return std::holds_alternative<net::LeaveRoomRequest>(request); });
    tap(JOIN);
    wait(3000);
    EXPECT_EQ(tableRequests(), 0U);
    EXPECT_FALSE(isShown(JOIN));

    // The withdrawal arrives while the join is still pending. The leave is then confirmed for the
    // very room the client named, so the player does reach the lobby, but no table may be
    // requested from there.
    server().send(call("gotoTournament", -1));
    server().send(net::LeaveRoomEvent{.roomId = server().received<net::LeaveRoomRequest>().at(0).roomId});
    wait(3000);
    EXPECT_EQ(root().currentScreenID(), Game::ZONE_SCREEN);
    EXPECT_EQ(tableRequests(), 0U);
}

TEST_F(Call, CallsStayInViewAndClearOfOneAnotherAtEverySize) {
    const support::ClientSetup setups[] = {
        {.size = {{480, 320}}}, {.size = {{1136, 640}}}, {.size = {{2048, 1536}}}, {.page = support::PageParameters{}}};
    for (const support::ClientSetup& setup : setups) {
        prepare(setup);
        logIn();
        receive(call("gotoTournament", 1));
        popupManager().openPopup(NotificationArgs{});
        receive(call("gotoChallenge", 3));

        const std::vector<engine::Rect> boxes = panels();
        ASSERT_THAT(boxes, SizeIs(3));
        EXPECT_NEAR(boxes[0].y + boxes[0].height, Config::stageHeight(), 0.01);
        // The first panel rests on the stage's bottom edge, and each later one must end at or
        // above the top of the one before it. The 0.01 allows for rounding.
        for (size_t index = 1; index < boxes.size(); ++index) {
            EXPECT_LE(boxes[index].y + boxes[index].height, boxes[index - 1].y + 0.01);
        }
        EXPECT_GE(boxes.back().y, 0);
        for (const char* part : {JOIN, "Goto_Tournament/Time_Holder"}) {
            const engine::Rect box = node(part).boundsIn(root());
            EXPECT_LE(box.x + box.width, Config::stageWidth()) << part;
        }
    }
}

}  // namespace
}  // namespace game
