/*
 * Checks the popup on the player's own tournament, in its waiting, pairing and bracket views, and
 * the popup with the final result. For the first, field builds the data, answer opens the popup or
 * updates the open one, and bracket turns the tree into one line of text to compare. Since updates
 * reach the same popup, several tests are about what has to survive an answer and what has to be
 * cleared by it. The result tests open a new popup for each degree or message.
 */
#include <climits>
#include <set>

#include "game/app/AppShell.h"
#include "game/ui/PictureSlot.h"
#include "support/ClientTest.h"
#include "support/SampleMessages.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The players are keyed and named "1" to `count`; the pairings take them two by two, on past the last of them.
MyTournamentArgs field(int stage, int count, int pairings) {
    // The count is stored as given and doesn't limit the players, so a test can combine any count
    // with any number of pairings. With three pairings there are players "1" to "6", and the last
    // pairing is "5" against "6".
    MyTournamentArgs args{.tournamentID = 1, .stage = stage, .prizes = {900, 500, 200}, .playerCount = count};
    for (int key = 1; key <= 2 * pairings; ++key) args.players[std::to_string(key)] = {.name = std::to_string(key)};
    for (int game = 0; game < pairings; ++game) {
        args.pairings.push_back({std::to_string(2 * game + 1), std::to_string(2 * game + 2)});
    }
    return args;
}

class TournamentStatus : public support::ClientTest {
protected:
    void SetUp() override {
        logIn();
        // Claimed after the login, so that the tests can count the requests and give the answers
        // themselves.
        server().claim("myTournament");
    }

    static void answer(const MyTournamentArgs& args) { popupManager().openPopupOrUpdate(args); }
    size_t requests() { return server().received("myTournament").size(); }

    /// The names of the 15 positions: "." for an empty one, and "-" for one that is not shown.
    std::string bracket() const {
        std::string names;
        for (int position = 1; position <= 15; ++position) {
            const std::string holder = "Tree_Holder_" + std::to_string(position);
            names += position > 1 ? " " : "";
            // Visibility is asked first, so a hidden position gives "-" even if it still holds a
            // name.
            names += !isShown(holder) ? "-" : texts(holder).empty() ? "." : texts(holder)[0];
        }
        return names;
    }
};

TEST_F(TournamentStatus, WaitingCountsDownAndAsksOnEveryFifthTickAcrossReopenings) {
    MyTournamentArgs waiting = field(-1, 8, 4);
    waiting.remainingTime = 90;
    answer(waiting);
    EXPECT_TRUE(shows("01:30"));
    EXPECT_TRUE(shows(text("tournamentDesc-1")));
    // Eight ticks take 01:30 to 01:22, and the fifth of them sent the request.
    wait(8100);
    EXPECT_TRUE(shows("01:22"));
    EXPECT_EQ(requests(), 1U);

    tap("MyTournament/Close");
    // Nine seconds with the popup closed count for nothing. The two ticks after reopening are the
    // ninth and tenth, and the tenth sends the second request.
    wait(9000);
    waiting.stage = 0;
    answer(waiting);
    EXPECT_TRUE(isShown("Tournament_Clock"));
    EXPECT_FALSE(shows("01:30"));
    wait(2100);
    EXPECT_EQ(requests(), 2U);

    answer(field(1, 8, 4));
    wait(5000);
    EXPECT_EQ(requests(), 3U) << "the bracket keeps the waiting view's clock";
    // An answer without a remaining time stops the clock. The bracket that follows doesn't start
    // it again, so eleven more seconds bring no request.
    answer(field(0, 8, 4));
    EXPECT_FALSE(isShown("Tournament_Clock"));
    answer(field(1, 8, 4));
    wait(11'000);
    EXPECT_EQ(requests(), 3U);
}

TEST_F(TournamentStatus, PairingsFillTwoColumnsAndOnlyTheyCutNames) {
    // Eleven pairings are given, but the view has room for eight.
    answer(field(0, 16, 11));
    EXPECT_EQ(count("Pairing"), 8U);

    MyTournamentArgs args = field(0, 8, 3);
    args.players["1"].name = "%C3%87a%C4%9Flayan+%C5%9E%C3%BCkr%C3%BCo%C4%9Flu";
    args.players["3"].name = "";
    // The two odd opponents differ: "-1" shows as "?", while a key that no player has shows as a
    // guest, just like a player with an empty name.
    args.pairings[0].second = "-1";
    args.pairings[1].second = "nobody";
    answer(args);
    ASSERT_EQ(count("Pairing"), 3U);
    // The cut is at 14 characters, counted as letters and not as bytes, since several of these
    // take two bytes in UTF-8.
    EXPECT_THAT(texts("Pairing", 0), ElementsAre("Çağlayan Şükrü", "?"));
    EXPECT_THAT(texts("Pairing", 1), ElementsAre(text("guest"), text("guest")));
    // Pairings fill the columns row by row: 0 and 1 stand side by side, and 2 is below 0.
    EXPECT_EQ(node("Pairing", 0).y(), node("Pairing", 1).y());
    EXPECT_EQ(node("Pairing", 0).x(), node("Pairing", 2).x());

    args.stage = 1;
    answer(args);
    EXPECT_EQ(count("Pairing"), 0U);
    // The same data in the bracket: the name is whole, and the opponent "-1" leaves its position
    // empty instead of showing "?".
    EXPECT_EQ(bracket(), "Çağlayan Şükrüoğlu . Guest Guest 5 6 . . . . . . . . .");
}

TEST_F(TournamentStatus, TheBracketBeginsByThePlayerCountAndANewTournamentClearsIt) {
    // With 16 players the first eight pairings are not in the tree, which starts at player 17;
    // with eight it starts at player 1. With four the tree starts at position 9 and hides the
    // earlier ones. Counts of 6 and 0 are laid out like 8 and 4, and names beyond position 15 are
    // dropped. All cases update one popup, so the dots also prove that names of the previous case
    // are gone.
    const struct {
        int players;
        int pairings;
        const char* shown;
    } cases[] = {
        {16, 16, "17 18 19 20 21 22 23 24 25 26 27 28 29 30 31"},
        {8, 5, "1 2 3 4 5 6 7 8 9 10 . . . . ."},
        {4, 4, "- - - - - - - - 1 2 3 4 5 6 7"},
        {4, 3, "- - - - - - - - 1 2 3 4 5 6 ."},
        {16, 8, ". . . . . . . . . . . . . . ."},
        {6, 40, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
        {0, 0, "- - - - - - - - . . . . . . ."},
        {INT_MAX, 9, ". . . . . . . . . . . . . . ."},
    };
    for (const auto& [players, pairings, shown] : cases) {
        answer(field(1, players, pairings));
        EXPECT_EQ(bracket(), shown) << players << " players, " << pairings << " pairings";
    }
}

TEST_F(TournamentStatus, TitleAndCurrencyFollowTheTournamentAndOddAnswersCanBeClosed) {
    MyTournamentArgs args = field(0, 8, 4);
    answer(args);
    EXPECT_EQ(count("MyTournament/Tournament_Gold_Small"), 3U);

    args.tournamentID = 6;
    answer(args);
    EXPECT_TRUE(shows(Language::getTournamentName(6)));
    EXPECT_EQ(count("MyTournament/Tournament_Gold_Small"), 0U);
    EXPECT_EQ(count("MyTournament/Tournament_Zuz_Small"), 3U);
    args.stage = 2;
    answer(args);
    EXPECT_TRUE(isShown("Tournament_Gem_Leader"));
    EXPECT_FALSE(isShown("Tournament_Gold_Leader") || isShown("MyTournament/Tournament_Zuz_Small"));
    EXPECT_THAT(texts("Bracket"), testing::UnorderedElementsAre("900", "500", "200"));

    // Neither extreme names a known tournament, so the title falls back to the general word, and
    // the popup must still close.
    for (const int extreme : {INT_MIN, INT_MAX}) {
        answer({.tournamentID = extreme, .stage = extreme, .remainingTime = extreme, .playerCount = extreme});
        EXPECT_EQ(texts("MyTournament/Title").at(0), text("tournament"));
        tap("MyTournament/Close");
        EXPECT_FALSE(isOpen(PopupId::MY_TOURNAMENT));
    }
}

class TournamentResult : public support::ClientTest {
protected:
    // Opens the popup anew on each call, so a degree that draws its place draws again.
    int placeFor(int degree) {
        popupManager().openPopup(TournamentFinishArgs{.degree = degree});
        return std::stoi(texts("Degree_Holder").at(0));
    }
};

TEST_F(TournamentResult, ADegreeIsAPlaceOrDrawsOneOfItsRound) {
    logIn();
    // Up to 10 a degree is the place itself, negative ones included. From 15 on 10 is taken off,
    // so 20 gives 10, and INT_MAX stays in range. 13 gives 4, not 3.
    const std::pair<int, int> fixed[] = {{1, 1},  {3, 3},   {10, 10}, {13, 4},
                                         {15, 5}, {20, 10}, {-7, -7}, {INT_MAX, INT_MAX - 10}};
    for (const auto& [degree, place] : fixed) EXPECT_EQ(placeFor(degree), place);

    std::set<int> ofEight;
    std::set<int> ofSixteen;
    // With an even draw, the chance that one of the eight places is missing after 100 draws is
    // about 1 in 80,000. The sets are sorted, so the expectations also rule out any place outside
    // the round.
    for (int draw = 0; draw < 100; ++draw) {
        ofEight.insert(placeFor(12));
        ofSixteen.insert(placeFor(11));
    }
    EXPECT_THAT(ofEight, ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(ofSixteen, ElementsAre(9, 10, 11, 12, 13, 14, 15, 16));
}

TEST_F(TournamentResult, ShowsEachPrizeInItsCurrencyAndBlocksTheScreenUntilOk) {
    logIn();
    // Opens the call to a round first, to show that the result closes it.
    server().send(support::sampleMessage("gotoTournament"));
    server().send(support::sampleMessage("finishTournament")
                      .setTypedMap("firstPlayer", support::samplePlayer(7, "Abdurrahman+Karaosmano%C4%9Flu"))
                      .setTypedMap("firstPrice", net::TypedMap().setInteger("gold", 0).setInteger("zuz", 40))
                      .setTypedMap("myPrice", net::TypedMap().setInteger("gold", 0).setInteger("zuz", 0)));

    EXPECT_THAT(texts("Name_Holder_1"), ElementsAre("Abdurrahman Ka"));
    EXPECT_THAT(texts("Money_Holder_1"), ElementsAre("40"));
    // The 500 comes from the sample message, as only the first prize and the player's own are
    // replaced here.
    EXPECT_THAT(texts("Money_Holder_2"), ElementsAre("500"));
    EXPECT_THAT(texts("Tournament_Finish/Money_Holder"), ElementsAre("0"));
    EXPECT_TRUE(isShown("Tournament_Zuz") && isShown("Tournament_Money1/Tournament_Zuz_Small"));
    EXPECT_EQ(count("Tournament_Finish/Tournament_Gold_Small"), 2U);
    EXPECT_FALSE(isOpen(PopupId::GOTO_TOURNAMENT));
    EXPECT_FALSE(canTap("Online_People"));

    // The result has to outlast a change of screen: its button is still there to tap, and only
    // that tap frees the lobby.
    root().switchScreen(Game::ZONE_SCREEN);
    tap("Tournament_Finish/Orange_Button");
    EXPECT_TRUE(canTap("Online_People"));
}

TEST_F(TournamentResult, ShowsThePictureOfWhoeverIsSignedInNow) {
    const auto hasPicture = [this] {
        popupManager().openPopup(TournamentFinishArgs{});
        wait(1000);
        // The cast to a reference throws if the node is not a PictureSlot, so a wrong node can't
        // pass for a missing picture.
        return dynamic_cast<PictureSlot&>(node("Tournament_Finish/Image_Holder/Picture")).hasPicture();
    };
    logIn();
    EXPECT_FALSE(hasPicture());

    AppShell::logout();
    // Edited between logout and login, so the second session starts with the picture. A result
    // popup that kept the first session's empty slot would fail here.
    control().editAccount(world().pid(), [](standin::Account& account) {
        account.identity.userType = standin::FB_USER;
        account.identity.image = standin::Options{}.webAddress + "/content/2x/media/img/avatar/Fox.png";
    });
    wait(1000);
    logIn();
    EXPECT_TRUE(hasPicture());
}

}  // namespace
}  // namespace game
