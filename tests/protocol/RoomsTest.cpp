/*
 * Follows the player between the lobby, a lobby room and a table, and checks which join, leave and
 * plug-in requests go out on the way. The test answers each request by hand, so it can delay,
 * refuse or reorder the answers. Two ideas run through the cases: one pending request blocks the
 * next until an answer, an error or a lost link ends it, and a table is entered only when both the
 * room event and the game response have come.
 */
#include "protocol/ProtocolTest.h"

namespace {

using namespace game;
using support::ProtocolTest;
using namespace net;
using support::sampleDetails;
using testing::ElementsAre;

class Rooms : public ProtocolTest {
protected:
    void SetUp() override { enterLobby(); }

    /// Where a plug-in request goes at this moment.
    std::string route() {
        // Earlier requests are taken first, because only() expects exactly one. The purchase
        // serves as a probe for the plug-in, zone and room that requests are addressed to.
        taken<PluginRequest>();
        MessageFactory::prepareAndSend(MessageFactory::BUY, 2);
        const auto request = only<PluginRequest>();
        return request.pluginName + " " + std::to_string(request.zoneId) + " " + std::to_string(request.roomId);
    }

    /// The quick join that has gone out, which is then refused so that another can follow.
    QuickJoinRequest refuseQuickJoin() {
        const auto request = only<QuickJoinRequest>();
        // A default response is a failed one. It ends the pending join, without which the next
        // call would be ignored.
        receive(CreateOrJoinGameResponse{});
        return request;
    }
};

TEST_F(Rooms, RequestsFollowThePlayerFromRoomToRoomAndBack) {
    EXPECT_EQ(route(), "Invoker -1 -1");
    enterLobbyRoom("17");
    EXPECT_EQ(route(), "InGamePlugin 3 30");
    controller().sendChat("nobody listens");
    sitDown();
    EXPECT_EQ(route(), "Backgammon 4 40");
    controller().sendChat("hello");
    EXPECT_EQ(only<PublicMessageRequest>(), (PublicMessageRequest{4, 40, "hello"}));

    controller().leaveGameRoom();
    // The second call finds the first still pending and sends nothing, as only() confirms in the
    // next line.
    controller().leaveGameRoom();
    EXPECT_EQ(only<LeaveRoomRequest>(), (LeaveRoomRequest{4, 40}));
    receive(LeaveRoomEvent{4, 40});
    EXPECT_EQ(root().currentScreenID(), Game::ZONE_SCREEN);
    EXPECT_EQ(route(), "InGamePlugin 3 30");

    controller().joinRoom("15");
    EXPECT_TRUE(taken<JoinRoomRequest>().empty()) << "choosing another zone only leaves this one";
    EXPECT_EQ(only<LeaveRoomRequest>(), (LeaveRoomRequest{3, 30}));
    receive(LeaveRoomEvent{3, 30});
    EXPECT_EQ(route(), "Invoker -1 -1");
    EXPECT_TRUE(root().touchable());
}

TEST_F(Rooms, TheLobbyCountsTheWholeServerOrItsRoom) {
    wait(1000);
    EXPECT_THAT(sentActions(), testing::Contains("onlinePlayerCount"));
    receive(support::sampleMessage("onlinePlayerCount"));
    EXPECT_TRUE(shows("321"));

    enterLobbyRoom("17");
    EXPECT_EQ(only<UsersInRoomRequest>(), (UsersInRoomRequest{3, 30}));
    sitDown();
    wait(3000);
    EXPECT_TRUE(taken<UsersInRoomRequest>().empty());
}

TEST_F(Rooms, AQuickGameCarriesThePlayerAndAsksOnlyOnce) {
    controller().quickJoin("arabic");
    controller().quickJoin("classic");
    // While the first quick join is pending, the other calls are dropped and not queued. The
    // single request taken below is the one for arabic.
    EXPECT_FALSE(controller().joinChallenge("long", 500, 40));
    EXPECT_FALSE(root().touchable());

    const QuickJoinRequest request = refuseQuickJoin();
    EXPECT_EQ(request.gameDetails->toString(),
              R"({pid: 1, zoneName: "20", money: 150, time: 60, board: 1, background: 20, name1: "Ay%C5%9Fe%20Kaya", )"
              R"(level1: 2, userType1: 3, id1: "1001", image1: "", name2: "", level2: -1, userType2: 0, id2: "", )"
              R"(image2: "", gameType: "arabic", tournamentID: -1})");
    EXPECT_EQ(request.criteria,
              (SearchCriteria{"Backgammon", TypedMap().setString("gameType", "arabic").setString("zoneName", "20")}));
    EXPECT_EQ(warning(), text("roomNotAvailable"));
    EXPECT_TRUE(root().touchable());
}

TEST_F(Rooms, EachKindOfTableHasItsZoneInEachEdition) {
    const auto createGame = [] { MessageFactory::prepareAndSend(MessageFactory::CREATE_GAME, 500, 40, "long"); };
    // No lobby room has been entered yet, so there is no zone in which to open the table.
    createGame();
    EXPECT_TRUE(taken<QuickJoinRequest>().empty()) << "a table is opened only from a lobby room";
    enterLobbyRoom("15");

    struct Case {
        std::function<void()> ask;
        std::string zone, okZone;
        bool hidden, createOnly;
        int money, time, tournamentID;
    };
    // The two hidden kinds have no search criteria, as nobody is meant to find them by searching.
    // A created table keeps the zone of the lobby room, 15, in both editions, while the others
    // change theirs.
    const std::vector<Case> cases = {
        {[] { controller().quickJoin("classic"); }, "14", "18", false, false, 150, 60, -1},
        {[] { controller().quickJoin("long"); }, "20", "19", false, false, 150, 60, -1},
        {createGame, "15", "15", false, true, 500, 40, -1},
        {[] { controller().joinTournament("long", 30, 2); }, "2", "1", true, true, 0, 30, 2},
        {[] { controller().joinChallenge("long", 700, 20); }, "4", "5", true, true, 700, 20, -1},
    };
    for (const Config::Edition edition : {Config::ANDROID, Config::OD}) {
        Config::PLATFORM = edition;
        for (const Case& wanted : cases) {
            SCOPED_TRACE(wanted.zone);
            wanted.ask();
            const QuickJoinRequest request = refuseQuickJoin();
            EXPECT_EQ(request.zoneName, edition == Config::OD ? wanted.okZone : wanted.zone);
            EXPECT_EQ(request.hidden, wanted.hidden);
            EXPECT_EQ(request.createOnly, wanted.createOnly);
            EXPECT_EQ(request.criteria.has_value(), !wanted.hidden);
            EXPECT_EQ(request.gameDetails->getInteger("money"), wanted.money);
            EXPECT_EQ(request.gameDetails->getInteger("time"), wanted.time);
            EXPECT_EQ(request.gameDetails->getInteger("tournamentID"), wanted.tournamentID);
        }
    }

    controller().quickJoinByID(12);
    // The comparison covers the whole request: a join by id carries the id and leaves everything
    // else at its default.
    EXPECT_EQ(refuseQuickJoin(), (QuickJoinRequest{.criteria = SearchCriteria{.gameId = 12}}));
}

TEST_F(Rooms, TheGameStartsWhenBothHalvesOfTheJoinHaveComeWithTheServersDetails) {
    controller().quickJoin("classic");
    sentActions();
    receive(CreateOrJoinGameResponse{true, "", 12, sampleDetails("long")});
    EXPECT_THAT(sentActions(), ElementsAre());
    // Here the room event comes last, while sitDown sends it first, so either order has to work.
    // The details are the server's: long for 500 and 40, although classic was asked for.
    receive(JoinRoomEvent{4, 40, "14"});

    EXPECT_THAT(sentActions(), ElementsAre("startGame"));
    EXPECT_EQ(root().details().type, "long");
    EXPECT_EQ(root().details().money, 500);
    EXPECT_EQ(root().details().time, 40);
}

TEST_F(Rooms, EachTableShowsItsOwnersSkinAndBackgroundAndAHeldSkinAsksForTheOpponentAtOnce) {
    // Nothing is kept in the cache, so that every load shows as a download, and a skin takes a while.
    platform().storage().files.clear();
    platform().storage().failWrites = true;
    // The delay keeps a new skin on its way when sitAt returns. Its result is then 0 for a skin
    // that is loading and 1 for one that is held.
    platform().http().delay("/backgammon/", 500);
    const auto downloads = [&](const std::string& file) { return platform().http().requestsTo("/" + file).size(); };
    const auto sitAt = [&](int board, int background) {
        controller().joinGame(12);
        receive(JoinRoomEvent{4, 40, "14"});
        receive(CreateOrJoinGameResponse{
            true, "", 12, sampleDetails().setInteger("board", board).setInteger("background", background)});
        taken<PluginRequest>();
        receive(support::sampleMessage("startGame"));
        return server().received("opponent").size();
    };
    const auto leave = [&] {
        // The request for the opponent has to come before the table is left, or it could be
        // counted at the next one. Forgetting what was received then starts that count at zero.
        waitUntil([&] { return !server().received("opponent").empty(); }, "the request for the opponent");
        server().forgetReceived();
        controller().leaveGameRoom();
        receive(LeaveRoomEvent{4, 40});
    };
    const size_t lobbyBackgrounds = downloads("background/Default.png");

    EXPECT_EQ(sitAt(-1, -1), 0U) << "a skin that is still to come asks when it has come";
    leave();
    EXPECT_EQ(downloads("backgammon/Default.png"), 1U);
    EXPECT_EQ(downloads("background/Default.png"), lobbyBackgrounds + 1);

    sitAt(51, 52);
    leave();
    EXPECT_EQ(sitAt(51, 52), 1U);
    leave();
    EXPECT_EQ(downloads("backgammon/Fangrun.png"), 1U);
    EXPECT_EQ(downloads("background/Fang_Building.png"), 1U) << "the same background is not loaded again";

    // The Russian networks show the partner game's items as the default ones.
    Config::IS_RUSSIA = true;
    EXPECT_EQ(sitAt(51, 53), 1U) << "the default skin is held since the first table";
    leave();
    EXPECT_EQ(downloads("Fang_Fly"), 0U);
    // Skins stay held once loaded, but a background only until another replaces it. The default
    // one is loaded at the first table, gives way to Fang_Building and is loaded again here, which
    // makes two.
    EXPECT_EQ(downloads("background/Default.png"), lobbyBackgrounds + 2);
    EXPECT_EQ(downloads("backgammon/Default.png"), 1U);
}

TEST_F(Rooms, ATableWithBrokenDetailsIsLeftAgain) {
    controller().joinGame(12);
    receive(JoinRoomEvent{4, 40, "14"});
    receive(CreateOrJoinGameResponse{true, "", 12, sampleDetails().remove("time")});

    EXPECT_THAT(sentActions(), testing::Not(testing::Contains("startGame")));
    // sentActions takes plug-in requests only, so the request to leave is still there to be found.
    EXPECT_EQ(only<LeaveRoomRequest>(), (LeaveRoomRequest{4, 40}));
}

TEST_F(Rooms, AtATableACallElsewhereOnlyLeavesIt) {
    sitDown();
    controller().quickJoin("classic");
    controller().joinGame(13);
    // Three calls in a row lead to one request to leave and to no join, neither now nor queued for
    // later.
    controller().joinTournament("classic", 30, 1);

    EXPECT_TRUE(taken<QuickJoinRequest>().empty());
    EXPECT_TRUE(taken<JoinGameRequest>().empty());
    EXPECT_EQ(only<LeaveRoomRequest>(), (LeaveRoomRequest{4, 40}));
}

TEST_F(Rooms, ATableMessageAfterTheLeaveEventDoesNotTrapThePlayer) {
    sitDown();
    receive(LeaveRoomEvent{4, 40});
    const std::pair<const char*, const char*> waysOut[] = {{"finish", "Finish_Popup/Orange_Button"},
                                                           {"startGame", "Quit_Button"}};
    // Each late message brings the table's screen or pop-up back although the room is gone. The
    // button has to lead to the lobby without an answer from the server.
    for (const auto& [action, button] : waysOut) {
        receive(support::sampleMessage(action));
        tap(button);
        EXPECT_TRUE(canTap("Quick_Game_Button")) << action;
    }
}

TEST_F(Rooms, AGenericErrorEndsWhateverIsPendingSoThatItCanBeAskedAgain) {
    const auto failsTwice = [&](const std::function<void()>& ask) {
        // The second round shows that the error has cleared the pending request; otherwise the
        // call would be ignored and the screen would stay touchable.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ask();
            EXPECT_FALSE(root().touchable());
            receive(GenericErrorResponse{"ConnectionFailed"});
            EXPECT_TRUE(root().touchable());
        }
        server().forgetReceived();
    };
    failsTwice([] { controller().joinRoom("17"); });
    failsTwice([] { controller().quickJoin("classic"); });
    enterLobbyRoom("17");
    failsTwice([] { controller().leaveRoom(); });

    sitDown();
    receive(support::sampleMessage("reconnect"));
    receive(GenericErrorResponse{"ConnectionFailed"});
    EXPECT_FALSE(root().touchable()) << "with nothing pending, the banner goes on blocking";
}

TEST_F(Rooms, NothingIsAskedWhileTheLinkIsDownAndAPendingJoinDiesWithIt) {
    controller().quickJoin("classic");
    taken<QuickJoinRequest>();
    cutLink();
    // A call made while the link is down is forgotten, not kept for the new connection, so no
    // JoinRoomRequest shows up after the wait.
    controller().joinRoom("17");
    EXPECT_FALSE(controller().joinChallenge("long", 500, 40));
    wait(3000);

    EXPECT_TRUE(root().touchable());
    EXPECT_TRUE(taken<JoinRoomRequest>().empty());
    EXPECT_TRUE(controller().joinChallenge("long", 500, 40));
}

TEST_F(Rooms, ARejoinRestoresTheLobbyRoomThenTheSeatEvenThroughASecondDrop) {
    enterLobbyRoom("17");
    sitDown();
    // The second drop comes while the seat is still being asked for. The whole sequence has to
    // start over: the lobby room first, and the seat only after its event.
    for (int drop = 0; drop < 2; ++drop) {
        cutLink();
        wait(2100);
        EXPECT_EQ(only<JoinRoomRequest>().zoneName, "17");
        EXPECT_TRUE(taken<JoinGameRequest>().empty());
        receive(JoinRoomEvent{3, 30, "17"});
        EXPECT_EQ(only<JoinGameRequest>(), (JoinGameRequest{12, true}));
        EXPECT_TRUE(bannerShows());
    }

    // The game is gone, so the player lands in the lobby room that was already restored. The
    // banner closes and no warning appears, as the player asked for nothing.
    receive(CreateOrJoinGameResponse{.error = "GameDoesntExist"});
    EXPECT_EQ(root().currentScreenID(), Game::ZONE_SCREEN);
    EXPECT_FALSE(bannerShows());
    EXPECT_EQ(warning(), "");
    EXPECT_EQ(route(), "InGamePlugin 3 30");
}

}  // namespace
