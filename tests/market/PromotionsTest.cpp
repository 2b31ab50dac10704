#include "engine/Image.h"
#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/helper/OptionsManager.h"
#include "support/ClientTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

class Promotions : public support::ClientTest {
protected:
    void start() {
        prepare({.language = Language::ENGLISH});
        logIn();
    }

    void promote(int id, const std::string& code) {
        server().send(
            net::TypedMap().setString("action", "getPromocode").setInteger("promoID", id).setString("promocode", code));
        // Leaves time for the message and a prompt picture to arrive; a picture delayed by 1000 ms
        // is still on its way when this returns.
        wait(200);
    }

    static std::string dismissed() {
        return OptionsManager::getInstance().getOptionAsString(OptionsManager::FANGRUN_PROMOTION);
    }
};

TEST_F(Promotions, ThePartnersRoomShowsItsCodeUntilThePlayerTicksItAway) {
    start();
    tap("Fangrun_Button");
    waitUntil([&] { return isOpen(PopupId::FANGRUN); });
    EXPECT_TRUE(shows("FANG-"));
    EXPECT_TRUE(canTap("Close_Button"));
    // Two taps on the box cancel each other, so the orange button closes the dialog without
    // storing anything.
    tap("Fangrun_Box");
    tap("Fangrun_Box");
    tap("Fangrun_Popup/Orange_Button");
    EXPECT_EQ(dismissed(), "");
    tap("Close_Button");
    tap("Fangrun_Button");
    waitUntil([&] { return isOpen(PopupId::FANGRUN); });
    EXPECT_THAT(server().received("getPromocode"), SizeIs(1)) << "the answer is kept for the run";
    tap("Fangrun_Popup/Orange_Button");

    promote(1, "AGAIN");
    tap("Fangrun_Box");
    tap("Fangrun_Popup/Orange_Button");
    EXPECT_EQ(dismissed(), ":1");
    promote(1, "AGAIN");
    EXPECT_FALSE(isOpen(PopupId::FANGRUN));
    EXPECT_THAT(platform().http().requestsTo("promotion/1_en.png"), SizeIs(1));

    // Ids are stored behind a colon, so ":12" must match neither 1 nor 2. Promotion 1 was ticked
    // earlier in this run, so the tap on its box unticks it and nothing is stored; promotion 2
    // starts unticked, is ticked and appended, which gives ":12:2".
    OptionsManager::getInstance().changeOptionsAsString(OptionsManager::FANGRUN_PROMOTION, ":12");
    for (const int sharesADigit : {1, 2}) {
        promote(sharesADigit, "DIGIT");
        EXPECT_TRUE(isOpen(PopupId::FANGRUN)) << sharesADigit;
        EXPECT_EQ(isShown("Fangrun_Tick"), sharesADigit == 1) << "kept for the same promotion";
        tap("Fangrun_Box");
        tap("Fangrun_Popup/Orange_Button");
    }
    EXPECT_EQ(dismissed(), ":12:2");
}

TEST_F(Promotions, ThePromotionLiesBelowOtherDialogsAndLeavesTheLobbyUsable) {
    start();
    // The market is opened first and the promotion comes later, yet the market must stay on top.
    popupManager().openPopup(MarketArgs{});
    promote(2, "UNDER");
    ASSERT_TRUE(isOpen(PopupId::FANGRUN));
    EXPECT_FALSE(canTap("Fangrun_Box"));

    tap("Market/Close");
    EXPECT_TRUE(canTap("Fangrun_Box"));
    EXPECT_TRUE(canTap("Search_Button"));
}

TEST_F(Promotions, AnotherPromotionHasItsOwnCodePictureAndTick) {
    start();
    promote(1, "FIRST");
    tap("Fangrun_Box");
    platform().http().delay("promotion/2_en.png", 1000);
    promote(2, "SECOND");
    EXPECT_FALSE(isOpen(PopupId::FANGRUN)) << "the new code stands on the old picture";

    wait(1000);
    EXPECT_THAT(texts("Fangrun_Popup"), Contains("SECOND"));
    EXPECT_FALSE(isShown("Fangrun_Tick"));
    tap("Fangrun_Box");
    tap("Fangrun_Popup/Orange_Button");
    // Promotion 1 was ticked but never confirmed with the orange button, so its id is absent here.
    EXPECT_EQ(dismissed(), ":2");
}

TEST_F(Promotions, WithoutAPictureInTimeNothingAppears) {
    start();
    platform().http().answer("promotion/7_", "no picture");
    promote(7, "BROKEN");
    EXPECT_FALSE(isOpen(PopupId::FANGRUN));
    EXPECT_TRUE(canTap("Classic"));

    platform().http().delay("promotion/1_", 1000);
    promote(1, "LATE");
    // The switch happens while the picture is still pending, and its late arrival must not open
    // the dialog on another screen.
    root().switchScreen(Game::ZONE_SCREEN);
    wait(2000);
    EXPECT_FALSE(isOpen(PopupId::FANGRUN));
    promote(1, "LATE");
    EXPECT_TRUE(isOpen(PopupId::FANGRUN));
}

TEST_F(Promotions, APageInvitesToTheStoresAndStaysUntilItIsClosed) {
    prepare({.page = support::PageParameters{}});
    logIn();
    popupManager().openPopup(MobileArgs{});
    tap("Mobile_AppStore_Button");
    tap("Mobile_GooglePlay_Button");
    std::vector<std::string> opened;
    for (const auto& arguments : platform().page()->callsOf("window.open")) opened.push_back(arguments.at(0));
    EXPECT_THAT(opened, ElementsAre(Config::settings().appStorePage, Config::settings().googlePlayPage));

    EXPECT_FALSE(canTap("Classic"));
    tap("Mobile_Popup/Close");
    EXPECT_TRUE(canTap("Classic"));
}

}  // namespace
}  // namespace game
