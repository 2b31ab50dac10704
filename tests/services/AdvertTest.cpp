#include "game/app/AppShell.h"
#include "services/ServicesTest.h"
#include "support/Sight.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Advert : public ServicesTest {
protected:
    Advert() {
        onPhone("Android");
        logIn();
    }

    // The option must be set before the first return, because that return asks for the offer. The
    // picture goes up on the second.
    void showOwnAdvert() {
        world().options().advert = true;
        returnFromTable();
        EXPECT_FALSE(isShown("Advert"));
        returnFromTable();
    }
    size_t timesAsked() { return platform().http().requestsTo("/advert/getAd.php").size(); }
    // Joins the types in the order sent: a showing adds 1 and a tap on the picture adds 2, so
    // showing, tap, showing reads 121.
    std::string reportedTypes() {
        std::string types;
        for (const auto& report : platform().http().requestsTo("/advert/insight.php")) {
            types += standin::WebRequest(report.url, report.form).field("type");
        }
        return types;
    }
    std::vector<std::string>& opened() { return platform().device().opened; }
};

TEST_F(Advert, ShowsFromTheSecondReturnOnAndTakesEveryTouchUntilItIsClosed) {
    showOwnAdvert();
    EXPECT_FALSE(canTap("Quick_Game_Button"));
    EXPECT_FALSE(canTap("Buy_Coin"));
    EXPECT_EQ(platform().http().requestsTo("getAd.php").at(0).form,
              (platform::Fields{{"platform", "5"}, {"gameType", settings().bundleId}}));
    EXPECT_EQ(
        platform().http().requestsTo("insight.php").at(0).form,
        (platform::Fields{{"adId", "1"}, {"deviceId", "phone-1"}, {"type", "1"}, {"resX", "1440"}, {"resY", "960"}}));

    // The stand-in's picture is larger than the design area, and must leave the button on the screen.
    tap("Advert_Close");
    EXPECT_TRUE(canTap("Quick_Game_Button"));
    returnFromTable();
    EXPECT_TRUE(isShown("Advert"));
    AppShell::logout();
    EXPECT_FALSE(isShown("Advert"));

    // Both showings rest on one request, but each sends its own report.
    EXPECT_EQ(timesAsked(), 1u);
    EXPECT_EQ(reportedTypes(), "11");
    EXPECT_THAT(kits.take("ads"), IsEmpty());
}

TEST_F(Advert, AClickOpensTheLinkWhenItsReportHasEndedUnlessTheAdvertIsClosedFirst) {
    showOwnAdvert();
    // The report now fails with status 500 after 400 ms. The link must wait for that end, but the
    // failure does not hold it back.
    platform().http().answer("insight.php", "", 500, 400);
    tap("Advert_Picture");
    EXPECT_THAT(opened(), IsEmpty());
    wait(500);
    EXPECT_THAT(opened(), ElementsAre("http://127.0.0.1:9900/sites/advertiser/"));
    EXPECT_FALSE(isShown("Advert"));

    returnFromTable();
    tap("Advert_Picture");
    // The second tap's report is still missing, since the showing's own report is now slow too. It
    // goes out during the next wait, and the advert is closed before its answer comes, so no
    // second link opens.
    EXPECT_EQ(reportedTypes(), "121");
    wait(500);
    tap("Advert_Close");
    wait(500);
    EXPECT_EQ(reportedTypes(), "1212");
    EXPECT_THAT(opened(), SizeIs(1));
}

TEST_F(Advert, AFailureOrABadOfferFallsBackToTheNetworkAndIsAskedAboutAgain) {
    const auto offer = [](const std::string& picture, const std::string& link) {
        return R"({"showAdvert":true,"hasAdvert":true,"image_url":")" + picture + R"(","click_url":")" + link + "\"}";
    };
    const std::string picture = "http://127.0.0.1:9900/content/pictures/advert.webp";
    // An empty reply, JSON that is not an object, a picture that is missing, a picture that is not
    // on the web, and a link that is not a web address.
    const std::vector<std::string> replies{"", "[true]", offer("http://127.0.0.1:9900/missing.png", "http://a.test/"),
                                           offer("file:///etc/passwd", "http://a.test/"),
                                           offer(picture, "javascript:alert(1)")};
    for (const std::string& reply : replies) {
        platform().http().answer("getAd.php", reply);
        returnFromTable();
        // Taking the lines empties them, so each round sees only its own. No interstitial is
        // ready, hence a cache order and no show.
        EXPECT_THAT(kits.take("ads"), ElementsAre("ads unit " + settings().androidInterstitialUnit, "ads cache"))
            << reply;
    }
    EXPECT_EQ(timesAsked(), replies.size());
    kits.interstitialReceived.emit();
    EXPECT_THAT(kits.take("ads"), ElementsAre("ads show"));
}

TEST_F(Advert, OnlyTheNewestReplyDecidesAndItDecidesForTheRun) {
    kits.interstitialReady = true;
    // This refusal takes 500 ms, so the reply to the second return overtakes it. If it still
    // counted when it landed, the third return would show nothing.
    platform().http().answer("getAd.php", R"({"showAdvert":false})", 200, 500);
    returnFromTable();
    platform().http().answer("getAd.php", R"({"showAdvert":true,"hasAdvert":false})");
    returnFromTable();
    wait(1000);
    returnFromTable();
    EXPECT_THAT(kits.take("ads show"), SizeIs(2));
    EXPECT_EQ(timesAsked(), 2u);
}

TEST_F(Advert, NoAdvertsHoldsOverALogout) {
    returnFromTable();
    AppShell::logout();
    // The service would offer an advert from here on, but the refusal given before the logout
    // stands, and it is not asked again.
    world().options().advert = true;
    logIn();
    returnFromTable();
    EXPECT_EQ(timesAsked(), 1u);
    EXPECT_THAT(kits.take("ads"), IsEmpty());
}

using AdvertInAPage = ServicesTest;

TEST_F(AdvertInAPage, IsAskedForAndShownAsOnAPhoneAndHasNoNetworkToFallBackTo) {
    inPageOf("portal-auto", "vt_auto");
    logIn();
    world().options().advert = true;
    returnFromTable();
    EXPECT_FALSE(isShown("Advert"));
    returnFromTable();
    EXPECT_TRUE(isShown("Advert"));
    EXPECT_FALSE(canTap("Quick_Game_Button"));
    EXPECT_THAT(platform().http().requestsTo("insight.php"), SizeIs(1));
    tap("Advert_Close");
    EXPECT_TRUE(canTap("Quick_Game_Button"));

    // A new run, whose service wants the ad network's interstitials, which a page does not have.
    inPageOf("portal-auto", "vt_auto");
    logIn();
    platform().http().answer("getAd.php", R"({"showAdvert":true,"hasAdvert":false})");
    returnFromTable();
    returnFromTable();
    EXPECT_FALSE(isShown("Advert"));
    EXPECT_TRUE(canTap("Quick_Game_Button"));
    // Wanting a network that a page lacks counts as a decision, not as a failure, so the second
    // return does not ask again.
    EXPECT_EQ(platform().http().requestsTo("getAd.php").size(), 1u);
}

TEST_F(Advert, ADialogLeftOpenUnderTheAdvertStillLocksTheScreenWhenItCloses) {
    world().options().advert = true;
    returnFromTable();
    // Opened between the returns, the dialog lies under the advert. Closing the advert must lift
    // only the advert's own lock on the layer.
    popupManager().openPopup(LevelUpArgs{4});
    returnFromTable();
    tap("Advert_Close");
    EXPECT_TRUE(isOpen(PopupId::LEVEL_UP));
    EXPECT_FALSE(support::sight::reachesInto(node("Screen_Layer")));
    popupManager().forceClose({PopupId::LEVEL_UP});
    EXPECT_TRUE(support::sight::reachesInto(node("Screen_Layer")));
}

}  // namespace
}  // namespace game
