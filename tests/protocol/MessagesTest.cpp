/*
 * Checks the plug-in messages in both directions: the text of the requests that go out and what
 * the client does with the payloads that come in. The tests play the server themselves. They log
 * in, often sit down at a table, send a sample payload with a few values changed and then read
 * warnings, pop-ups, screens or the board. TableMessages adds a running game for the cases about
 * dice, moves, the clock and the end of a game.
 */
#include "game/app/AppShell.h"
#include "game/connection/message/MyTournament.h"
#include "game/helper/OptionsManager.h"
#include "game/log/EventLog.h"
#include "game/piece/Backgammon.h"
#include "game/screen/GameScreen.h"
#include "platform/Url.h"
#include "protocol/ProtocolTest.h"
#include "support/TablePlayer.h"

namespace {

using namespace game;
using net::TypedMap;
using support::ProtocolTest;
using support::sampleMessage;
using support::samplePlayer;
using support::TablePlayer;
using testing::ElementsAre;
using Factory = MessageFactory;

class Messages : public ProtocolTest {
protected:
    /// The messages that were logged as having come since the last call.
    int messagesTaken() {
        EventLog::getInstance().flush();
        settle();
        int count = 0;
        for (const auto& request : platform().http().requestsTo("/events")) {
            const std::string body = platform::url::encodeForm(request.form);
            for (size_t at = 0; (at = body.find("MESSAGE_COMING", at)) != std::string::npos; ++at) ++count;
        }
        // The recorded requests pile up over the whole test, so the count is a running total. With
        // 5 found now and 4 at the last call, this stores 5 and returns 1.
        return count - std::exchange(_counted, count);
    }

private:
    int _counted = 0;
};

TEST_F(Messages, EveryRequestHasItsKeysInOrder) {
    enterLobby();
    taken<net::PluginRequest>();
    Factory::prepareAndSend(Factory::UNDO);
    Factory::prepareAndSend(Factory::CHANGE_CHECKER, 24, 20);
    Factory::prepareAndSend(Factory::RESIGN, 2);
    Factory::prepareAndSend(Factory::RESIGN_RESPONSE, 1);
    Factory::prepareAndSend(Factory::GIFT, 5);
    // The same gift goes out before and after this line, with pind 1 and then pind 0, so pind
    // follows this static field and not the arguments.
    GameScreen::giftIndex = 0;
    Factory::prepareAndSend(Factory::GIFT, 5);
    Factory::prepareAndSend(Factory::BUY, 3);
    Factory::prepareAndSend(Factory::GAME_LIST_REQUEST, 0, 9);
    Factory::prepareAndSend(Factory::FRIEND_LIST, {"a", "b"});
    Factory::prepareAndSend(Factory::FRIEND_REQUEST, 7);
    Factory::prepareAndSend(Factory::FRIEND_RESPONSE, 0, 7);
    Factory::prepareAndSend(Factory::FRIEND_RESPONSE, 1, 7);
    Factory::prepareAndSend(Factory::INVITE_FRIENDS, {"c"});
    Factory::prepareAndSend(Factory::SEND_GIFT_TO_FRIEND, 7, 3);
    Factory::prepareAndSend(Factory::CHALLENGE_REQUEST, 7, "long", 500, 40);
    Factory::prepareAndSend(Factory::CHALLENGE_RESPONSE, 1, 7);
    Factory::prepareAndSend(Factory::SEARCH, 2, 3, 1);
    Factory::prepareAndSend(Factory::TOURNAMENT, "long");
    Factory::prepareAndSend(Factory::TOURNAMENT_DETAIL, 2);
    Factory::prepareAndSend(Factory::JOIN_TOURNAMENT, 2);

    std::string sent = "\n";
    // Twenty calls give 21 payloads, because a friendList with empty fpids goes out between the
    // accepted friendResponse and inviteFriend. Key order counts and need not be that of the
    // arguments: CHALLENGE_REQUEST gets 500 before 40 but writes time before money.
    for (const auto& request : taken<net::PluginRequest>()) sent += request.payload.toString() + "\n";
    EXPECT_EQ(sent, R"(
{action: "undo"}
{action: "changeChecker", checkerMove: [24, 20]}
{action: "resign", type: 2}
{action: "resignResponse", response: 1}
{action: "sendGift", gid: 5, pind: 1}
{action: "sendGift", gid: 5, pind: 0}
{action: "buy", id: 3}
{action: "gameListRequest", pageInterval: [0, 9]}
{action: "friendList", fpids: ["a", "b"]}
{action: "friendRequest", pid: 7}
{action: "friendResponse", pid: 7, success: 0}
{action: "friendResponse", pid: 7, success: 1}
{action: "friendList", fpids: []}
{action: "inviteFriend", pid: ["c"]}
{action: "sendGiftToFriend", pid: 7, gid: 3}
{action: "challengeRequest", pid: 7, gametype: "long", time: 40, money: 500}
{action: "challengeResponse", success: 1, pid: 7}
{action: "search", age: 2, level: 3, gender: 1}
{action: "tournament", type: "long"}
{action: "tournamentDetail", id: 2}
{action: "joinTournament", id: 2}
)");
}

TEST_F(Messages, OneThatLacksAnyKeyIsDroppedAndTheNextIsHandled) {
    enterLobby();
    sitDown();
    messagesTaken();
    for (const TypedMap& sample : support::sampleMessages()) {
        const std::string& action = sample.getString("action");
        SCOPED_TRACE(action);
        // A sample with four keys is sent as four copies that each lack another key, action
        // included, and then once whole. The count of 1 shows that the incomplete ones were
        // dropped before they were logged.
        for (const TypedMap::Entry& entry : sample.entries()) {
            // A broken "tournament" counts as an empty one.
            if (action != "tournament") receive(TypedMap(sample).remove(entry.key));
        }
        receive(sample);
        EXPECT_EQ(messagesTaken(), 1);
    }

    receive(TypedMap().setString("action", "fromTheFuture"));
    EXPECT_EQ(messagesTaken(), 1) << "an unknown action is only logged";
}

TEST_F(Messages, ValuesThatMakeNoSenseChangeNothing) {
    enterLobby();
    sitDown();
    receive(sampleMessage("startRoll"));
    const std::string position = TablePlayer::state();
    // The money is valid and only the field added to it below is not. If such a message were
    // applied in part, the money would read 9 and no longer 5000.
    const auto richer = [] { return samplePlayer(1).setInteger("money", 9); };

    for (const TypedMap& bad : {
             sampleMessage("startGame").setInteger("pIndx", 2),
             sampleMessage("dice").setInteger("die1", 7).setInteger("index", 1),
             sampleMessage("changeChecker").setInteger("index", 1).setIntegerArray("opponentCheckerMove", {3}),
             sampleMessage("changeChecker").setInteger("index", 1).setString("checkerMove", "0,4"),
             sampleMessage("synchronize").setInteger("indx", 1).setString("state", "0.115;23"),
             sampleMessage("finish").setInteger("winner", 2),
             sampleMessage("updateUserVariable").setTypedMap("playeresobj", richer().setInteger("achievements", 0)),
             sampleMessage("updateUserVariable")
                 .setTypedMap("playeresobj", richer().setTypedMapArray("inventory", {{}})),
             sampleMessage("tournament").remove("tournaments"),
         }) {
        SCOPED_TRACE(bad.toString());
        receive(bad);
        // Some effects come late, such as the pass after a blank throw, which takes about 300 ms.
        // Without the wait they would slip past the checks.
        wait(400);
        ASSERT_TRUE(root().getGameScreen()->isStarted());
        EXPECT_EQ(TablePlayer::state(), position);
        EXPECT_EQ(TablePlayer::board().turnIndex(), 0);
        EXPECT_EQ(me().money(), 5000);
        EXPECT_FALSE(isOpen(PopupId::TOURNAMENT));
    }
}

TEST_F(Messages, EarlyOnesWaitForTheScreensAndAreAppliedNewestFirst) {
    beginLogIn();
    // This message comes first and the one with 3 later, yet the final warning names 1. The
    // waiting messages are applied from the newest back, so the oldest has the last word.
    receive(sampleMessage("addZuz").setInteger("zuzVal", 1));
    receive(sampleMessage("friendList").setTypedMapArray("friends", {samplePlayer(7)}));
    receive(sampleMessage("addZuz").setInteger("zuzVal", 3));
    receive(sampleMessage("updateUserVariable"));
    EXPECT_EQ(me().pid(), 1);
    EXPECT_FALSE(isOpen(PopupId::WARNING));

    wait(2000);
    EXPECT_EQ(warning(), Language::format("zuzAdded", "1"));
    EXPECT_TRUE(root().isMyFriend(7));
}

TEST_F(Messages, NamesAreDecodedIntoTheirWarnings) {
    enterLobby();
    const auto answeredBy = [](std::string_view name) {
        return sampleMessage("friendResponse").setTypedMap("player", samplePlayer(9, name));
    };
    // Only the first plus sign is dropped, valid escapes are decoded and a broken one such as %zz
    // stays as it is. An empty name becomes the guest text with the player's id, here 9.
    const std::vector<std::pair<TypedMap, std::string>> cases = {
        {answeredBy("A+B+C"), Language::format("friendRequestAccepted", "AB+C")},
        {answeredBy("%25x%25y%zz"), Language::format("friendRequestAccepted", "%x%y%zz")},
        {answeredBy("").setInteger("success", 0), Language::format("friendRequestRejected", text("guest") + "_9")},
        {sampleMessage("sendGiftToFriend"), Language::format("gotGiftFrom", "Ayşe Kaya")},
        {sampleMessage("friendRequest").setInteger("pid", 7), text("friendRequestSent")},
        {sampleMessage("friendRequest").setInteger("pid", 7).setInteger("success", 0), text("friendRequestSentError")},
        {sampleMessage("gotoTournament").setInteger("status", -1), text("disqualified")},
    };
    for (const auto& [message, wanted] : cases) {
        receive(message);
        EXPECT_EQ(warning(), wanted);
    }
}

TEST_F(Messages, FriendsWithoutANetworkIdAndNewsOfTheOtherCommunityAreSkipped) {
    enterLobby();
    // The network id is required and the experience is not: player 7 is skipped for lacking fbid,
    // while player 8 is taken without xp.
    receive(sampleMessage("friendList")
                .setTypedMapArray("friends", {samplePlayer(7).remove("fbid"), samplePlayer(8).remove("xp")}));
    EXPECT_FALSE(root().isMyFriend(7));
    EXPECT_TRUE(root().isMyFriend(8));

    const auto newsOf = [](const std::string& round) {
        const auto row = [&](const std::string& who, UserType type) {
            return samplePlayer(9, who + round)
                .setString("parameters", who + round + "|5")
                .setInteger("userType", type);
        };
        return sampleMessage("feed").setTypedMapArray("feeds", {row("Olga", OD_USER), row("Vera", VK_USER)});
    };
    receive(newsOf("1"));
    Config::PLATFORM = Config::OD;
    receive(newsOf("2"));
    // Rows are filtered when they arrive. Vera1 came in before the switch of edition and is still
    // shown after it, and Olga1 does not turn up later.
    EXPECT_TRUE(shows("Vera1") && shows("Olga2"));
    EXPECT_FALSE(shows("Olga1") || shows("Vera2"));
}

TEST_F(Messages, AGiftIsCalledSentOnlyWhenItLeft) {
    enterLobby();
    cutLink();
    Factory::prepareAndSend(Factory::SEND_GIFT_TO_FRIEND, 7, 3);
    EXPECT_EQ(warning(), "");

    wait(3000);
    Factory::prepareAndSend(Factory::SEND_GIFT_TO_FRIEND, 7, 3);
    EXPECT_EQ(warning(), text("giftSent"));
}

TEST_F(Messages, ThePromotionIsRememberedForOneLoginAndHiddenOnceDismissed) {
    const auto asksServer = [&] {
        // Pop-ups and earlier requests are cleared first, so that both the result and a later look
        // at the FANGRUN pop-up speak of this one call.
        popupManager().clear();
        sentActions();
        Factory::prepareAndSend(Factory::GET_PROMOCODE);
        return !sentActions().empty();
    };
    const auto dismiss = [](const char* ids) {
        OptionsManager::getInstance().changeOptionsAsString(OptionsManager::FANGRUN_PROMOTION, ids);
    };
    enterLobby();
    EXPECT_TRUE(asksServer());
    receive(sampleMessage("getPromocode"));

    // The ids are compared whole. The digit 1 occurs in both 12 and 21, yet the pop-up still
    // opens; it stays away only when 1 is an entry of its own.
    dismiss(":12:21");
    EXPECT_FALSE(asksServer());
    EXPECT_TRUE(popupManager().isPopupOpen(PopupId::FANGRUN));
    dismiss(":12:1");
    EXPECT_FALSE(asksServer());
    EXPECT_FALSE(popupManager().isPopupOpen(PopupId::FANGRUN));

    AppShell::logout();
    enterLobby();
    EXPECT_TRUE(asksServer());
}

TEST_F(Messages, AnUnaskedTournamentOnlyTellsItsPrizes) {
    enterLobby();
    // The zuz tournament comes first, so that id 1 has to replace its currency with gold.
    for (const auto& [id, currency] : {std::pair{2, "zuz"}, {1, "gold"}, {999, "gold"}}) {
        receive(sampleMessage("myTournament").setBoolean("isRequested", false).setInteger("tournamentID", id));
        EXPECT_EQ(message::MyTournament::TournamentMoneys.value().currency, currency) << id;
    }
    EXPECT_THAT(message::MyTournament::TournamentMoneys->prizes, ElementsAre(900, 500, 200));
    EXPECT_FALSE(isOpen(PopupId::MY_TOURNAMENT));
}

TEST_F(Messages, ADisqualificationLeavesOnlyATableThatHasNotStartedAndStaysReadable) {
    enterLobby();
    sitDown();
    receive(sampleMessage("warning").setInteger("code", 6));
    EXPECT_EQ(root().currentScreenID(), Game::GAME_SCREEN);
    EXPECT_EQ(warning(), text("opponentDisqualified"));

    // Unlike in sitDown, no opponent message follows, so the table is waiting for its start again
    // when the next warning arrives.
    receive(sampleMessage("startGame"));
    receive(sampleMessage("warning").setInteger("code", 4));
    EXPECT_EQ(root().currentScreenID(), Game::ZONE_SCREEN);
    EXPECT_EQ(warning(), text("disqualified"));
}

TEST_F(Messages, ATournamentWarningShowsItsTextAndClosesWhatItsCodeSays) {
    enterLobby();
    // A null key stands for a code that shows no warning. Codes 2 and 5 share their text, but only
    // 2 closes the pop-up, so the text alone does not decide it.
    const struct {
        int code;
        const char* key;
        bool closesMyTournament;
    } cases[] = {{2, "tournamentCancel", true},
                 {3, "tournamentNotJoin", true},
                 {5, "tournamentCancel", false},
                 {7, nullptr, false},
                 {-1, nullptr, false}};
    for (const auto& [code, key, closesMyTournament] : cases) {
        SCOPED_TRACE(code);
        popupManager().clear();
        receive(sampleMessage("myTournament"));
        ASSERT_TRUE(isOpen(PopupId::MY_TOURNAMENT));
        receive(sampleMessage("warning").setInteger("code", code));
        EXPECT_EQ(warning(), key ? text(key) : "");
        EXPECT_EQ(isOpen(PopupId::MY_TOURNAMENT), !closesMyTournament);
    }
}

/// The player has seat 0 and the turn.
class TableMessages : public Messages {
protected:
    void SetUp() override {
        enterLobby();
        sitDown();
        receive(sampleMessage("startRoll"));
    }

    // The index is the seat that has the turn after the throw. When it differs from the seat that
    // threw, the throw is blank and the turn passes after a delay.
    void deal(int nextSeat) { receive(sampleMessage("dice").setInteger("index", nextSeat)); }
    static int turn() { return TablePlayer::board().turnIndex(); }
};

TEST_F(TableMessages, EachBlankThrowPassesTheTurnAfterItsOwnDelay) {
    deal(1);
    wait(100);
    deal(0);
    // The first throw is now 250 ms old and the second 150 ms, and neither has passed the turn
    // yet.
    wait(150);
    EXPECT_EQ(turn(), 0);
    EXPECT_FALSE(shows(text("blankThrow")));

    // At 350 ms the first throw gives the turn to seat 1, while the second, made 100 ms later,
    // gives it back by 450 ms. One timer shared by both would fail here.
    wait(100);
    EXPECT_EQ(turn(), 1);
    EXPECT_TRUE(shows(text("blankThrow")));
    wait(100);
    EXPECT_EQ(turn(), 0);
    EXPECT_TRUE(TablePlayer::canRoll());
}

TEST_F(TableMessages, ABlankThrowDoesNotUndoTheMessagesThatArriveWithIt) {
    deal(1);
    // The first throw is the player's blank one, and this is seat 1's own, which keeps the turn
    // for the move that follows. That move hands the turn to seat 0. If the delayed pass of the
    // first throw still ran after it, the turn would end at seat 1.
    deal(1);
    receive(sampleMessage("changeChecker"));
    wait(1000);

    EXPECT_EQ(turn(), 0);
    EXPECT_TRUE(TablePlayer::canRoll());
}

TEST_F(TableMessages, AHitAndItsUndoMoveBothCheckersInTheRightOrder) {
    // Each entry is a point, then the seat and its number of checkers: 4.01 is one checker of seat
    // 0 on point 4, and 0.115 is fifteen of seat 1 on point 0.
    receive(sampleMessage("synchronize").setInteger("indx", 1).setString("state", "0.115;4.01;5.014"));
    const std::string before = TablePlayer::state();
    TypedMap move = sampleMessage("changeChecker").setInteger("index", 1);

    receive(move.setIntegerArray("opponentCheckerMove", {4, 24}));
    EXPECT_THAT(TablePlayer::state(), testing::StartsWith("0.114;4.11;5.014;24.01"));

    // A point belongs to one seat at a time, so the checker that leaves point 4 has to go first.
    // In the hit that is seat 0's, bound for 24; in the undo it is seat 1's, going back to 0.
    receive(move.setIntegerArray("checkerMove", {4, 0})
                .setIntegerArray("opponentCheckerMove", {24, 4})
                .setBoolean("undo", true));
    EXPECT_EQ(TablePlayer::state(), before);
}

TEST_F(TableMessages, TheOpponentsDropHoldsTheClockUntilTheGameIsSynchronized) {
    const GameScreen& screen = *root().getGameScreen();
    receive(sampleMessage("reconnect"));
    wait(5000);
    EXPECT_EQ(screen.getTurnTime(), 40);
    EXPECT_FALSE(TablePlayer::canRoll());

    receive(sampleMessage("reconnect").setBoolean("connected", true));
    receive(sampleMessage("synchronize"));
    // The clock stood at 40 during the drop and runs again after synchronize; 2.5 seconds take off
    // two whole ones, which leaves 38.
    wait(2500);
    EXPECT_EQ(screen.getTurnTime(), 38);
    EXPECT_TRUE(TablePlayer::canRoll());
}

TEST_F(TableMessages, AGameWithoutAWinnerIsPlayedAgainAtOnce) {
    sentActions();
    // With winner -1 the client asks for the next game by itself and shows no result. The game
    // counts as started again only once the server has answered.
    receive(sampleMessage("finish").setInteger("winner", -1));

    EXPECT_THAT(sentActions(), ElementsAre("startGame"));
    EXPECT_FALSE(isOpen(PopupId::FINISH));
    EXPECT_FALSE(root().getGameScreen()->isStarted());
}

}  // namespace
