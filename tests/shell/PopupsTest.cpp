/*
 * Drives the popup manager in a logged-in client and checks the result from three sides: which
 * popups are open, which parts of the screen still take taps, and which POPUP events were logged.
 * The fixture logs in with 400 money and 4 zuz, so the purse test can sit exactly on the limit.
 * Popups are opened by code, by taps or by changes on the server side, and each test goes on from
 * the state its earlier steps left.
 */
#include "game/app/Config.h"
#include "game/human/Funds.h"
#include "shell/ShellTest.h"
#include "support/SampleMessages.h"
#include "support/Sight.h"

namespace {

using namespace game;
using namespace testing;
using enum PopupId;

class Popups : public ShellTest {
protected:
    void SetUp() override { logIn({.money = 400, .zuz = 4}); }

    bool screenTakesTaps() const { return support::sight::reachesInto(node("Screen_Layer")); }
};

TEST_F(Popups, TheMessageBoxLocksTheScreenAndClosesBeforeItCallsBack) {
    std::string calls;
    // The second warning takes over the open box. Neither callback of the first may run then, so
    // "replaced" must not turn up in calls.
    popupManager().openPopup(WarningArgs{"first", [&] { calls += "replaced"; }, [&] { calls += "replaced"; }});
    popupManager().openPopup(WarningArgs{"second", [&] {
                                             // Records whether the box is already closed when its
                                             // callback runs. Were it closed only afterwards, this
                                             // would note "early" and the third warning, opened
                                             // from in here, would be closed along with it.
                                             calls += isOpen(WARNING) ? "early" : "ok";
                                             popupManager().openPopup(WarningArgs{"third"});
                                         }});
    EXPECT_EQ(warning(), "second");
    EXPECT_FALSE(canTap("Quick_Game_Button"));
    EXPECT_TRUE(canTap("Settings_Button"));
    const engine::Point middle =
        node("Warning_Popup").localToGlobal(popupManager().instance(WARNING)->frame().center());
    EXPECT_NEAR((middle - engine::Point{720, 480}).length(), 0, 1);

    tap("Orange_Button");
    EXPECT_EQ(warning(), "third");
    tap("Close");
    EXPECT_EQ(calls, "ok");
    EXPECT_FALSE(popupManager().isPopupOpen(WARNING));
    EXPECT_FALSE(isShown("Shade"));
    EXPECT_TRUE(canTap("Quick_Game_Button"));
    // Reusing the open box still counts as an opening, so three warnings give three events.
    EXPECT_THAT(events("POPUP"), ElementsAre("2", "2", "2"));
}

TEST_F(Popups, ASwitchOfScreensClosesOnlyTheTrackedDialogsAndTheBusyOverlay) {
    popupManager().warn("ok");
    popupManager().openPopup(SearchArgs{});
    popupManager().openPopup(LevelUpArgs{4});
    popupManager().openPopup(GotoChallengeArgs{.call = {.remainingTime = 60, .status = 1}, .variant = "classic"});
    root().setLoading();

    root().switchScreen(Game::ZONE_SCREEN);
    EXPECT_FALSE(isOpen(WARNING) || isOpen(SEARCH) || isShown("Loading"));
    EXPECT_TRUE(isOpen(LEVEL_UP) && isOpen(GOTO_CHALLENGE));

    // HELP is not open here, so both calls also show that a list may name a popup that is not
    // there. Only forceClose takes down the challenge dialog.
    popupManager().closePopups({GOTO_CHALLENGE, HELP});
    EXPECT_TRUE(isOpen(GOTO_CHALLENGE));
    popupManager().forceClose({GOTO_CHALLENGE, HELP});
    EXPECT_FALSE(isOpen(GOTO_CHALLENGE));
}

TEST_F(Popups, AnOpenTournamentListIsOnlyUpdated) {
    popupManager().openPopup(TournamentArgs{{{1, 60, 1}}, "classic"});
    const PopupClass* first = popupManager().instance(TOURNAMENT);
    popupManager().warn("ok");
    popupManager().openPopup(TournamentArgs{{{5, 6000, 3}}, "long"});

    EXPECT_EQ(popupManager().instance(TOURNAMENT), first);
    // The line shows the new values: 6000 seconds read as 100:00, and the 3 becomes 3/8.
    EXPECT_THAT(texts("Tournament_Line", 0), IsSupersetOf({"3/8", "100:00"}));
    // The update leaves the list beneath the warning that was opened after it.
    EXPECT_EQ(root().popupLayer().children().back()->name(), "Warning_Popup");
    EXPECT_THAT(events("POPUP"), ElementsAre("20", "2"));
}

TEST_F(Popups, AToastStaysFourSecondsAndOneMoreForEachThatFollows) {
    popupManager().showInfo("first");
    // The first toast gets 4 + 1 seconds because one follows it, the second 4. Both are up at 4900
    // ms, only the second at 5100, and it ends at 6500, before the last look at 6600.
    wait(2500);
    popupManager().showInfo("second");
    wait(2400);
    EXPECT_THAT(toasts(), ElementsAre("first", "second"));
    EXPECT_FALSE(canTap("InfoBox"));
    wait(200);
    EXPECT_THAT(toasts(), ElementsAre("second"));
    wait(1500);
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Popups, AShortPurseWarnsAndForGoldLeadsToTheMarket) {
    // An amount equal to the purse is enough; one more is refused.
    EXPECT_TRUE(requireGold(400) && requireZuz(4));
    EXPECT_FALSE(requireZuz(5));
    EXPECT_EQ(warning(), text("notEnoughZuz"));
    tap("Orange_Button");
    EXPECT_FALSE(isOpen(MARKET));

    EXPECT_FALSE(requireGold(401));
    EXPECT_EQ(warning(), text("notEnoughGold"));
    tap("Orange_Button");
    EXPECT_TRUE(isOpen(MARKET));

    popupManager().openMarket(GIFT_TYPE);
    EXPECT_THAT(events("POPUP"), ElementsAre("2", "2", "9")) << "an open market only changes its tab";
}

TEST_F(Popups, EveryChangeOfLevelButTheFirstRecordIsAnnounced) {
    editMyAccount([](standin::Account& account) { account.gold = 9; });
    EXPECT_FALSE(isOpen(LEVEL_UP));
    // The second step goes down from 6 to 5, so a loss of level is announced too. Closing the
    // popup in between makes each announcement visible by itself.
    for (const int level : {6, 5}) {
        editMyAccount([level](standin::Account& account) { account.level = level; });
        EXPECT_TRUE(isOpen(LEVEL_UP));
        popupManager().forceClose({LEVEL_UP});
    }
}

TEST_F(Popups, ADialogClosingOverAnotherLeavesTheScreenLocked) {
    server().claim("search");
    const auto searchFinds = [this] {
        tap("Search_Button");
        server().send(support::sampleMessage("search").setTypedMapArray("players", {support::samplePlayer(501)}));
    };
    const struct {
        std::function<void()> openUnder;
        const char* openOver;  ///< Tapped; none for the server's warning.
        const char* closeOver;
        const char* closeUnder;
    } CASES[]{
        {[] { popupManager().openMarket(GOLD_TYPE); }, nullptr, "Warning_Popup/Close", "Market/Close"},
        {searchFinds, "Chalenge_Button", "Challenge_Create_Table/Close", "Search_Popup/Close"},
        {searchFinds, "Search_Person/Picture", "Profile_Popup/Close", "Search_Popup/Close"},
    };
    for (const auto& [openUnder, openOver, closeOver, closeUnder] : CASES) {
        SCOPED_TRACE(closeOver);
        openUnder();
        if (openOver) {
            tap(openOver);
        } else {
            popupManager().warn("notEnoughGold");
        }
        tap(closeOver);
        // The upper dialog is gone but the lower one still needs the lock, so the shade has to
        // stay until that one is closed as well.
        EXPECT_FALSE(screenTakesTaps());
        EXPECT_TRUE(isShown("Shade"));
        tap(closeUnder);
        EXPECT_TRUE(screenTakesTaps());
    }
}

}  // namespace
