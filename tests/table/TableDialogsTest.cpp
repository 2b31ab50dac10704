/*
 * Plays the dialogs round a table by tapping named nodes, then checks the texts shown, the current
 * screen and the requests that reached the server. At a table the opponent is frozen by `sitDown`,
 * so a test speaks for him through `opponentSends`. The games begun here end by a resignation,
 * which opens the results popup; its button or its countdown leads back to the lobby. Several
 * checks depend on how long the test has waited, so the waits belong to what is tested.
 */
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Surface.h"
#include "engine/TextureStore.h"
#include "game/popup/Stepper.h"
#include "support/Sight.h"
#include "table/TableTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class TableDialogs : public TableTest {
protected:
    /// A table at which the opponent has just resigned, and the player has accepted.
    void winByResignation(WinType type, const support::AccountSetup& account = {}) {
        sitDown(Kind::CLASSIC, account);
        opponentSends(action("resign").setInteger("type", type));
        // The text differs between a mars and a single game, so a type lost on the way fails here,
        // before the tap accepts the resignation.
        EXPECT_TRUE(shows(text(type == MARS_GAME ? "opponentResignMars" : "opponentResignGame")));
        tap("Red_Button");
        wait(100);
    }

    // The extra 100 ms after the change of screen gives the lobby time to show what the callers
    // check next, such as a warning or the background.
    void awaitLobbyScreen() {
        waitUntil([] { return root().currentScreenID() == Game::ZONE_SCREEN; });
        wait(100);
    }

    const support::AccountSetup _facebookPlayer{
        .level = 10, .edit = [](standin::Account& account) { account.identity.userType = standin::FB_USER; }};
};

// The rows cover the starting stake, the steps and both limits: 1500 gold within 100 to 200 starts
// at 150, and one raise gives 200. Gold does not cap the stake, since a player with 0 gold still
// gets from a minimum of 9000 to 20'000. The last row raises INT32_MAX - 1 and must end on
// INT32_MAX without overflowing.
TEST(Stepper, StakesStepByTheirSizeWithinTheLimits) {
    const struct {
        int gold, min, max;
        std::string_view presses;
        int stake;
    } cases[] = {
        {1500, 100, 200, "", 150},       {1500, 100, 200, "+", 200},
        {1500, 10, 20, "+", 20},         {99, 50, 100, "", 50},
        {900, 10, 5000, "++", 200},      {10'000, 100, 5000, "-", 100},
        {0, 9000, 50'000, "++", 20'000}, {0, INT32_MAX - 1, INT32_MAX, "+", INT32_MAX},
    };
    for (const auto& c : cases) {
        Stepper stake = Stepper::stake(c.gold, c.min, c.max);
        for (const char press : c.presses) press == '+' ? stake.raise() : stake.lower();
        EXPECT_EQ(stake.value(), c.stake) << c.gold << c.presses;
    }
}

TEST_F(TableDialogs, ACreatedTableHasTheChosenTermsAndCanBeLeftWhileWaiting) {
    logIn({.money = 1500});
    tap("Classic");
    wait(100);
    popupManager().openPopup(CreateGameArgs{100, 200, 20, 40, "classic"});
    tap("Money_Scroll/Down");
    EXPECT_THAT(texts("Create_Table/Money_Holder"), ElementsAre("150"));
    // One raise takes the stake from 150 to its upper limit of 200, the sum that the waiting popup
    // has to repeat.
    for (const char* arrow : {"Money_Scroll/Up", "Time_Scroll/Up", "Time_Scroll/Down"}) tap(arrow);
    tap("Create_Table/Orange_Button");

    waitUntil([&] { return isOpen(PopupId::WAITING); });
    EXPECT_THAT(texts("Opponent_Waiting"), IsSupersetOf({std::string("200"), "38 " + text("sec")}));
    tap("Orange_Button_Big");
    awaitLobbyScreen();
    EXPECT_FALSE(isOpen(PopupId::WAITING));
}

TEST_F(TableDialogs, AStakeBeyondThePlayersGoldLeadsToTheMarket) {
    logIn({.money = 40});
    popupManager().openPopup(CreateGameArgs{50, 100, 30, 60, "long"});
    tap("Create_Table/Orange_Button");
    EXPECT_EQ(warning(), text("notEnoughGold"));
    tap("Warning_Popup/Orange_Button");
    EXPECT_TRUE(isOpen(PopupId::MARKET));
    // The refusal has to come before the request: with 40 gold and a minimum of 50, no
    // QuickJoinRequest may have reached the server.
    EXPECT_THAT(server().received<net::QuickJoinRequest>(), testing::IsEmpty());
}

TEST_F(TableDialogs, TheChosenVariantIsAskedForAsATournamentListOrAQuickGame) {
    logIn();
    server().claim("tournament");
    popupManager().openPopup(SelectionBackgammonArgs{SelectionBackgammonArgs::TOURNAMENT_LIST});
    tap("Classic_Backgammon");
    EXPECT_EQ(sent("tournament"), 1U);

    tap("Quick_Game_Button");
    tap("Long_Backgammon");
    waitUntil([&] { return isOpen(PopupId::WAITING); });
    EXPECT_EQ(world().table().variant, Kind::LONG);
}

TEST_F(TableDialogs, ARefusedResignationResumesTheGameAndAnAcceptedOneLosesIt) {
    // This is the account with which the winner of a mars is offered the post, so the empty
    // warning at the end is due to the loss and not to the account.
    sitDown(Kind::CLASSIC, _facebookPlayer);
    tap("Quit_Button");
    EXPECT_THAT(texts("Resign_Popup"), IsSupersetOf({"-150", "-300"}));
    tap("Game_Option");
    // Once an option is chosen the popup cannot be closed; the opponent's response decides, with 0
    // refusing and 1 accepting.
    EXPECT_FALSE(isShown("Resign_Popup/Close"));
    opponentSends(action("resignResponse").setInteger("response", 0));
    EXPECT_THAT(toasts(), ElementsAre(text("rejected")));

    tap("Quit_Button");
    tap("Double_Option");
    opponentSends(action("resignResponse").setInteger("response", 1));
    EXPECT_THAT(texts("Finish_Popup"), IsSupersetOf({text("gameLost"), std::string("0"), std::string("2")}));
    EXPECT_EQ(heard("Laugh"), 1);

    // The loser of a mars has nothing to post.
    tap("Finish_Popup/Orange_Button");
    awaitLobbyScreen();
    EXPECT_EQ(warning(), "");
}

TEST_F(TableDialogs, TheLobbysBackgroundLeavesVideoMemoryUnderATableAndIsBackInTheLobby) {
    // Looks the node up anew on every call and answers true only if it exists, is visible and has
    // its surface in video memory. A missing node gives false, as the cast of a null pointer is
    // null.
    const auto lobbyBackground = [] {
        auto* picture = dynamic_cast<engine::Image*>(root().find("Background"));
        return picture && picture->visible() && picture->texture().surface()->isResident();
    };
    sitDown();
    // The wait must exceed UNSEEN_MS, or the unseen picture could still be resident.
    wait(engine::TextureStore::UNSEEN_MS + 500);
    EXPECT_FALSE(lobbyBackground()) << "the table's own background covers it";

    tap("Quit_Button");
    tap("Game_Option");
    opponentSends(action("resignResponse").setInteger("response", 1));
    tap("Finish_Popup/Orange_Button");
    awaitLobbyScreen();
    EXPECT_TRUE(lobbyBackground());
}

TEST_F(TableDialogs, ALossOnTheOwnTurnBlamesTheClockOnlyWithLessThanThreeSecondsLeft) {
    // The two rounds lie on either side of the limit: a loss at "3" brings no warning, one at "2"
    // brings the text with the turn's 60 seconds. `prepare` separates the rounds, so the second
    // does not begin at the first one's table.
    for (const auto& [shown, blamed] : {std::pair{"3", false}, {"2", true}}) {
        const std::string left = shown;
        SCOPED_TRACE(left);
        prepare();
        sitDown();
        setPosition(CLASSIC_START);
        waitUntil([&] { return clockOf("My_Profile") == left; }, "the clock");
        tap("Quit_Button");
        tap("Game_Option");
        opponentSends(action("resignResponse").setInteger("response", 1));
        EXPECT_TRUE(shows(text("gameLost")));
        EXPECT_EQ(warning(), blamed ? Language::format("turnTimePassed", "60") : "");
    }
}

TEST_F(TableDialogs, TheWinnerOfAMarsIsOfferedThePostBackInTheLobby) {
    winByResignation(MARS_GAME, _facebookPlayer);
    EXPECT_THAT(texts("Finish_Popup"), IsSupersetOf({text("gameWon"), std::string("300"), std::string("20")}));
    tap("Finish_Popup/Orange_Button");
    awaitLobbyScreen();
    // The offer is expected in the lobby, after the results have been left, which is why it is
    // read only now.
    EXPECT_EQ(warning(), text("postThis"));
}

TEST_F(TableDialogs, TheResultsCountdownLeavesTheTable) {
    winByResignation(SINGLE_GAME, {.level = 10});
    EXPECT_THAT(texts("Finish_Popup"), IsSupersetOf({"225", "10", "20"}));
    // Brackets the end of the countdown: the results are still open after these 19 seconds, and
    // 1.2 seconds later the lobby must be there.
    wait(19'000);
    EXPECT_TRUE(isOpen(PopupId::FINISH));
    wait(1200);
    EXPECT_EQ(root().currentScreenID(), Game::ZONE_SCREEN);
}

TEST_F(TableDialogs, APressOnTheResultsThatTheirCountdownClosesEndsOnNothingBeneath) {
    winByResignation(SINGLE_GAME, {.level = 10});
    // The point has to be taken while the popup is open, because the button is gone when the press
    // comes.
    const std::optional<engine::Point> leave = support::sight::reach(node("Finish_Popup/Orange_Button"));
    ASSERT_TRUE(leave);
    // The lobby's card lies beneath the button. The lobby's background has left video memory meanwhile, and while it
    // comes back the screen still shows the result.
    platform().fakeImages().decodeTime = 500;
    // `awaitLobbyScreen` would let another 100 ms pass, but the press has to come just after the
    // change of screen. The longer limit leaves room for a countdown of about 20 seconds.
    waitUntil([] { return root().currentScreenID() == Game::ZONE_SCREEN; }, "the countdown's end", 25'000);
    // Without the card under this very point, the count of zero below would prove nothing.
    ASSERT_EQ(support::sight::pathOf(*engine::Engine::current().hitTest(*leave)),
              "scene/Game/Screen_Layer/Room_Screen/Fangrun_Button/Fangrun_Button");
    platform().tap(leave->x, leave->y);
    // Longer than the decoding time of 500 ms, so a request set off by the press would have been
    // counted.
    wait(1000);
    EXPECT_EQ(sent("getPromocode"), 0U) << "the card beneath took the press";
}

}  // namespace
}  // namespace game
