/*
 * Tests the player search dialog: what it asks the server for, how it pages through results, and
 * how a card reacts to a challenge's answer. The fixture logs in, claims the search action and
 * opens the dialog, after which tests hand in results themselves through find(). Results may be
 * sent without a search before them, and each new list replaces the previous one.
 */
#include "support/ClientTest.h"
#include "support/SampleMessages.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* CARD = "Search_Person";
constexpr const char* NEXT = "Arrow_Big_Right";
constexpr const char* PREVIOUS = "Arrow_Big_Left";

class Search : public support::ClientTest {
protected:
    void SetUp() override {
        logIn();
        server().claim("search");
        tap("Search_Button");
    }

    /// Presses the search button, and gives the age, level and gender that it asks for.
    std::vector<int> search() {
        tap("Search_Popup/Search_Button");
        // Takes the latest request, as earlier searches of the same test stay on record.
        const net::TypedMap request = server().received("search").back();
        return {request.getInteger("age"), request.getInteger("level"), request.getInteger("gender")};
    }

    void find(std::vector<net::TypedMap> rows) {
        server().send(support::sampleMessage("search").setTypedMapArray("players", std::move(rows)));
    }

    /// They are named after their ids, which count from 501.
    void findPlayers(int count) {
        std::vector<net::TypedMap> rows;
        for (int pid = 501; pid < 501 + count; ++pid) rows.push_back(support::samplePlayer(pid, std::to_string(pid)));
        find(std::move(rows));
    }

    void reply(int pid, int success) {
        server().send(support::sampleMessage("challengeRequest").setInteger("pid", pid).setInteger("success", success));
    }

    // The taps follow one another without a pause, and just the last one is given time to settle.
    // Several steps therefore have to add up even while the page is still moving.
    void turn(const char* arrow, int times = 1) {
        for (int done = 0; done < times; ++done) tap(arrow);
        wait(500);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        // Just the page in view is counted, so a list of 13 gives at most six names.
        for (size_t card = 0; card < count(CARD); ++card) shown.push_back(texts("Results/Name_Holder", card).at(0));
        return shown;
    }
};

TEST_F(Search, SelectorsStopAtTheirEndsAndOutliveTheResults) {
    tap("Arrow_Left");
    EXPECT_THAT(search(), ElementsAre(0, 0, 0));

    // Six presses go beyond the last age choice, which is 4. The level goes up twice and down
    // once, ending at 1.
    for (int presses = 0; presses < 6; ++presses) tap("Arrow_Right");
    for (const char* part : {"Arrow_Orange_R", "Arrow_Orange_R", "Arrow_Orange_L", "Male_Button"}) tap(part);
    EXPECT_THAT(search(), ElementsAre(4, 1, 1));
    EXPECT_TRUE(shows("50-99") && shows("5-14"));

    findPlayers(7);
    tap("Search_Popup/Close");
    // These results arrive while the dialog is closed. Neither they nor the earlier seven may show
    // when it opens again, though the chosen age and level must.
    findPlayers(8);
    tap("Search_Button");
    EXPECT_FALSE(isShown(CARD) || isShown(NEXT));
    tap("Female_Button");
    EXPECT_THAT(search(), ElementsAre(4, 1, 0));
}

TEST_F(Search, SaysThatNobodyWasFoundUntilTheNextSearch) {
    EXPECT_FALSE(shows(text("searchResultNotFound")));
    findPlayers(7);
    findPlayers(0);
    EXPECT_TRUE(shows(text("searchResultNotFound")));
    EXPECT_FALSE(isShown(CARD) || isShown(NEXT));
    search();
    EXPECT_FALSE(shows(text("searchResultNotFound")));
}

TEST_F(Search, PagesHoldSixCardsAndTheArrowsStepFromThePageInView) {
    findPlayers(6);
    EXPECT_FALSE(isShown(NEXT) || isShown(PREVIOUS));

    // Makes pages of 6, 6 and 1. Going back from the first page changes nothing, and three steps
    // forward stop at the third, which holds 513 alone.
    findPlayers(13);
    turn(PREVIOUS);
    EXPECT_THAT(names(), ElementsAre("501", "502", "503", "504", "505", "506"));
    turn(NEXT, 3);
    EXPECT_THAT(names(), ElementsAre("513"));
    turn(PREVIOUS);
    EXPECT_EQ(names().at(0), "507");

    // The second page was in view, but a new list has to start at its first.
    findPlayers(500);
    EXPECT_EQ(names().at(0), "501");
    // Dragging turns a page without the arrows. The arrow pressed next must count from there and
    // reach 513, not 507 again.
    drag("Results", {-400, 0});
    wait(1000);
    EXPECT_EQ(names().at(0), "507");
    turn(NEXT);
    EXPECT_THAT(names(), ElementsAre("513", "514", "515", "516", "517", "518"));
}

TEST_F(Search, AChallengesAnswerReplacesTheButtonOfThatCardAlone) {
    findPlayers(7);
    // 502 is the second card of the first page, 507 the only card of the second, and 999 is on no
    // card. The answer for 507 has to be kept until its page is turned to.
    reply(502, 1);
    reply(507, 0);
    reply(999, 0);
    EXPECT_EQ(texts(CARD, 1).back(), text("challengeSent"));
    EXPECT_THAT(texts(CARD, 1), testing::Not(Contains(text("challenge"))));
    EXPECT_THAT(texts(CARD, 0), Contains(text("challenge")));
    EXPECT_FALSE(shows(text("rejected")));
    turn(NEXT);
    EXPECT_THAT(texts(CARD), Contains(text("rejected")));

    // The same players found again start with fresh challenge buttons.
    findPlayers(7);
    EXPECT_THAT(texts(CARD, 1), Contains(text("challenge")));
    EXPECT_FALSE(shows(text("challengeSent")));
}

TEST_F(Search, CardsShortenNamesAndOpenThePlayersCard) {
    // Shortening works on decoded letters, not bytes, and ends at a whole word: the 14 letters of
    // "Ayşe Gül Çetin" fit, while a plain cut at 14 would give "Christopher We".
    find({support::samplePlayer(501, "Ay%C5%9Fe+G%C3%BCl+%C3%87etin"), support::samplePlayer(502, ""),
          support::samplePlayer(503, "Преображенская-Ли+Анна"),
          support::samplePlayer(504, "Christopher+Wellington").setInteger("gamesPlayed", 7).setInteger("gamesWon", 3)});
    EXPECT_THAT(names(), ElementsAre("Ayşe Gül Çetin", text("guest"), "Преображенская", "Christopher"));

    tap("Search_Person/Picture", 3);
    EXPECT_THAT(texts("Profile_Popup/Title"), ElementsAre("Christopher"));
    // 3 wins in 7 games are 42.86 percent, which is cut down to 42, not rounded to 43.
    EXPECT_THAT(texts("Profile_Popup/Ratio_Holder"), ElementsAre(testing::EndsWith("42")));
}

}  // namespace
}  // namespace game
