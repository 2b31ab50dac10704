/*
 * Checks the list of tournaments and the list of one tournament's participants through what a
 * signed-in player sees and taps. The tests feed the answers in themselves: the list's rows go
 * straight to the popup manager, the participants come as a server message. The rows are then read
 * back by node name, and the requests the client sent are compared. Those requests pile up until
 * forgetReceived, so a later count includes the earlier ones.
 */
#include "game/connection/MessageFactory.h"
#include "support/ClientTest.h"
#include "support/SampleMessages.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// Keeps the order of sending, so ElementsAre on the result also checks which join came first.
std::vector<int> idsOf(const std::vector<net::TypedMap>& requests) {
    std::vector<int> ids;
    for (const net::TypedMap& request : requests) ids.push_back(request.getInteger("id"));
    return ids;
}

class TournamentList : public support::ClientTest {
protected:
    void enterLobby(const support::AccountSetup& account = {}) {
        logIn(account);
        for (const char* action : {"tournament", "tournamentDetail", "joinTournament"}) server().claim(action);
    }

    // An entry is the tournament's id, the seconds left and the number of participants: {5, 6000,
    // 3} shows as "100:00" and "3/8".
    static void answer(const std::string& variant, std::vector<TournamentRow> entries) {
        popupManager().openPopup(TournamentArgs{std::move(entries), variant});
    }

    /// Each row's participants and time left.
    std::vector<std::string> liveNumbers() const {
        std::vector<std::string> rows;
        for (size_t row = 0; row < count("Tournament_Line"); ++row) {
            rows.push_back(texts("Participants_Holder", row).at(0) + " " + texts("Time_Left_Holder", row).at(0));
        }
        return rows;
    }

    // The id goes only into the request, not into the answer set up here, so the request has to be
    // sent first. Forgetting it at the end means that a "tournamentDetail" found later is a
    // refresh by the open popup. Player 2 has no name, and "Can+Er" is in the encoded form that
    // displays as "Can Er".
    void showParticipants(int tournamentID, int count) {
        std::vector<net::TypedMap> players;
        for (int pid = 1; pid <= count; ++pid)
            players.push_back(support::samplePlayer(100 + pid, pid == 2 ? "" : "Can+Er"));
        MessageFactory::prepareAndSend(MessageFactory::TOURNAMENT_DETAIL, tournamentID);
        server().send(support::sampleMessage("tournamentDetail").setTypedMapArray("players", players));
        server().forgetReceived();
    }
};

TEST_F(TournamentList, ShowsTheVariantsRowsOfTheTableAndJoinsByTheirIds) {
    enterLobby();
    answer("classic", {{1, 75, 5}});
    // The second answer replaces the first one's rows, so four lines remain, not eight. Only id 5
    // is given; the other rows come from the table with "0" and "00:00".
    answer("long", {{5, 6000, 3}});

    EXPECT_THAT(texts("Tournament_Line", 0),
                ElementsAre(Language::getTournamentName(1), "2000", "60", "3/8", "100:00", text("join")));
    EXPECT_THAT(texts("Tournament_Line", 3),
                ElementsAre(Language::getTournamentName(4), "10", "30", "0", "00:00", text("join")));
    EXPECT_EQ(count("Tournament_Line"), 4U);
    EXPECT_EQ(count("Tournament_List_Gem"), 2U);
    for (const char* icon : {"Cup_1", "Cup_2", "Cup_3", "Cup_4"}) EXPECT_EQ(count(icon), 1U) << icon;

    // Row 2 of "long" has no entry, yet joins with id 7: this variant's ids run on from 5 in row
    // 0.
    tap("Tournament_Detail_Button", 2);
    EXPECT_THAT(idsOf(server().received("joinTournament")), ElementsAre(7));
}

TEST_F(TournamentList, EntriesGoToTheRowOfTheirIdAndOnlyStrangersByPosition) {
    enterLobby();
    answer("classic", {{3, 30, 3}, {1, 10, 1}});
    EXPECT_THAT(liveNumbers(), ElementsAre("1/8 00:10", "0 00:00", "3/8 00:30", "0 00:00"));

    // Ids 2 and 1 find their own rows. The stranger 98 stands at position 1, but that row belongs
    // to id 2, which keeps it. 99 at position 3 takes the last row, and 97 at position 4 has none.
    // Row 2 is not mentioned and keeps the 00:30 of the previous answer.
    answer("classic", {{2, 20, 2}, {98, 59, 8}, {1, 11, 1}, {99, 44, 4}, {97, 50, 5}});
    EXPECT_THAT(liveNumbers(), ElementsAre("1/8 00:11", "2/8 00:20", "3/8 00:30", "4/8 00:44"));

    // Fifteen ticks and a little slack: 00:44 becomes 00:29, while the row with 11 seconds stops
    // at 00:00.
    wait(15'100);
    EXPECT_THAT(liveNumbers(), ElementsAre("1/8 00:00", "2/8 00:05", "3/8 00:15", "4/8 00:29"));
}

TEST_F(TournamentList, AsksAgainFourSecondsAfterTheFirstAnswerAndNotOnceClosed) {
    enterLobby();
    answer("long", {{5, 60, 1}});
    wait(3000);
    // An answer at three seconds must not restart the wait: nothing is sent by 3.9 seconds, and
    // one request is there by 4.1.
    answer("long", {{5, 57, 1}});
    wait(900);
    EXPECT_THAT(server().received("tournament"), IsEmpty());
    wait(200);
    ASSERT_THAT(server().received("tournament"), SizeIs(1));
    EXPECT_EQ(server().received("tournament")[0].getString("type"), "long");
    // The request stays unanswered, and no second one follows until an answer has come.
    wait(9000);
    EXPECT_THAT(server().received("tournament"), SizeIs(1));

    answer("long", {{5, 40, 1}});
    tap("Tournament/Close");
    wait(9000);
    EXPECT_THAT(server().received("tournament"), SizeIs(1));
}

TEST_F(TournamentList, AFeeBeyondThePurseWarnsAndOneThatEmptiesItJoins) {
    enterLobby({.money = 2000, .zuz = 5});
    answer("classic", {{1, 60, 1}});
    tap("Tournament_Detail_Button", 0);
    tap("Tournament_Detail_Button", 1);

    // The zuz warning is tried before the gold one, because confirming the latter opens the
    // market, and the check that the market is closed would then mean nothing.
    tap("Tournament_Detail_Button", 3);
    EXPECT_EQ(warning(), text("notEnoughZuz"));
    tapLabel(text("ok"));
    EXPECT_FALSE(isOpen(PopupId::MARKET));

    tap("Tournament_Detail_Button", 2);
    EXPECT_EQ(warning(), text("notEnoughGold"));
    tapLabel(text("ok"));
    EXPECT_TRUE(isOpen(PopupId::MARKET));
    EXPECT_THAT(idsOf(server().received("joinTournament")), ElementsAre(1, 2));
}

TEST_F(TournamentList, ParticipantsScrollWithoutOpeningACardAndATapOpensOne) {
    enterLobby();
    showParticipants(6, 7);
    EXPECT_THAT(texts("Tournament_List"),
                IsSupersetOf({Language::getTournamentName(6), std::string("5"), std::string("30")}));
    EXPECT_TRUE(isShown("Tournament_Gem"));
    EXPECT_FALSE(isShown("Tournament_Coin"));
    // Five of the seven participants have a row on the screen; the others are reached by dragging.
    EXPECT_EQ(count("List"), 5U);
    EXPECT_THAT(texts("List", 0), ElementsAre("Can Er", "2", "5000", "77"));
    EXPECT_EQ(texts("List", 1).at(0), text("guest") + "_102");

    drag("List", {0, -300});
    wait(1000);
    EXPECT_FALSE(isOpen(PopupId::PROFILE));
    EXPECT_FALSE(shows("_102"));

    showParticipants(6, 2);
    EXPECT_EQ(count("List"), 2U);
    tapLabel(text("join"));
    EXPECT_THAT(idsOf(server().received("joinTournament")), ElementsAre(6));
    // Finds the nameless player by the text, so the test doesn't depend on the order of the two
    // rows.
    for (size_t row = 0; row < 2; ++row) {
        if (texts("List", row).at(0) != "Can Er") tap("List", row);
    }
    EXPECT_EQ(texts("Profile_Popup/Title").at(0), text("guest") + "_102");
}

TEST_F(TournamentList, ParticipantsRefreshWhileOpenAndAnUnknownTournamentOffersNoJoin) {
    enterLobby();
    showParticipants(3, 0);
    EXPECT_TRUE(shows(text("noParticipants")));
    EXPECT_TRUE(canTap("Join_Button"));
    wait(4100);
    EXPECT_THAT(idsOf(server().received("tournamentDetail")), ElementsAre(3));

    // Arrives while the popup for tournament 3 is still open, and has to take away its join button
    // and its currency as well as fill the list.
    showParticipants(0, 1);
    EXPECT_FALSE(shows(text("noParticipants")));
    EXPECT_FALSE(isShown("Join_Button"));
    EXPECT_FALSE(isShown("Tournament_Coin"));
    tap("Tournament_List/Close");
    wait(5000);
    EXPECT_THAT(server().received("tournamentDetail"), IsEmpty());
}

}  // namespace
}  // namespace game
