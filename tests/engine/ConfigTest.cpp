/*
 * Checks how the client works out its edition, version and scaling from the page or device it runs
 * on. Config keeps its results in static fields, so every test builds a FakePlatform, calls detect
 * and then reads those fields. As they outlive a test, detect has to overwrite whatever an earlier
 * case left there, and one test fills them on purpose to prove it.
 */
#include "engine/DesktopFixture.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/FakePlatform.h"
#include "support/Files.h"

namespace {

using game::Config;
using Parameters = platform::PageBridge::Parameters;

/// Detects the edition as a launch does. Every case runs in the same process, as later launches in a test do.
void detect(support::FakePlatform& platform) {
    // Puts the edition back to its state before a launch, since the previous case has left its own
    // there.
    Config::PLATFORM = Config::UNDETECTED;
    Config::detect(platform, game::DeploymentSettings::parse(support::defaultSettings()));
}

// Only the exact word "true" sets a flag; "1", "yes" and "TRUE" don't. Among Russian pages the
// mere presence of application_key, even empty, makes the edition OD instead of VK. The flags are
// kept apart from the edition: with rs and fb both true the edition is VK, yet IS_FACEBOOK is true
// as well.
TEST(Editions, APageIsToldByItsFlagsAndTheRussianFlagWins) {
    const struct {
        Parameters page;
        Config::Edition edition;
        bool russia, vant, facebook;
    } cases[] = {
        {{}, Config::TEST, false, false, false},
        {{{"rs", "1"}, {"vt", "yes"}, {"fb", "TRUE"}}, Config::TEST, false, false, false},
        {{{"fb", "true"}}, Config::FACEBOOK, false, false, true},
        {{{"rs", "true"}, {"fb", "true"}}, Config::VK, true, false, true},
        {{{"rs", "true"}, {"application_key", ""}}, Config::OD, true, false, false},
        {{{"vt", "true"}, {"vt_auto", "true"}}, Config::VANT, false, true, false},
        {{{"vt_auto", "true"}, {"fb", "true"}}, Config::VANT_AUTO, false, true, true},
    };
    for (const auto& each : cases) {
        support::FakePlatform platform({.page = each.page});
        detect(platform);
        const std::string flags = std::to_string(each.page.size()) + " parameters, first " +
                                  (each.page.empty() ? "" : each.page.begin()->first);
        EXPECT_EQ(Config::PLATFORM, each.edition) << flags;
        EXPECT_EQ(Config::IS_RUSSIA, each.russia) << flags;
        EXPECT_EQ(Config::IS_VANT, each.vant) << flags;
        EXPECT_EQ(Config::IS_FACEBOOK, each.facebook) << flags;
        EXPECT_FALSE(Config::IS_MOBILE);
    }
}

TEST(Editions, ADeviceIsToldByItsDescriptionAndTheStoreSetting) {
    // "Android Linux" counts as Android, so that word goes before the other. The store setting
    // changes the edition on Android only: on Windows it stays TEST, although IS_TMARKET is set.
    const struct {
        const char* description;
        bool turkishStore;
        Config::Edition edition;
    } cases[] = {
        {"iOS", false, Config::IOS},    {"Android Linux", false, Config::ANDROID}, {"Android", true, Config::TMARKET},
        {"Linux", false, Config::TEST}, {"Windows", true, Config::TEST},
    };
    for (const auto& each : cases) {
        {
            // A page with every flag and a version comes first, so the expectations below fail if
            // detecting a device leaves one of them standing.
            support::FakePlatform earlier(
                {.page = Parameters{{"rs", "true"}, {"vt", "true"}, {"fb", "true"}, {"v", "1"}}});
            detect(earlier);
        }
        support::FakePlatform platform(
            {.device = {.description = each.description, .turkishStore = each.turkishStore}});
        detect(platform);
        EXPECT_EQ(Config::PLATFORM, each.edition) << each.description;
        // Holds for Linux and Windows too: what counts is that the client doesn't run in a page.
        EXPECT_TRUE(Config::IS_MOBILE);
        EXPECT_FALSE(Config::IS_RUSSIA || Config::IS_VANT || Config::IS_FACEBOOK || Config::VERSION);
        EXPECT_EQ(Config::IS_TMARKET, each.turkishStore);
    }
}

using DesktopEditions = DesktopFixture;

TEST_F(DesktopEditions, EachDeviceOptionGivesItsEditionAndKeepsItsIds) {
    using platform::DeviceKind;
    const struct {
        DeviceKind kind;
        Config::Edition edition;
        bool arm, advertised;
    } cases[] = {
        {DeviceKind::COMPUTER, Config::TEST, false, false},
        {DeviceKind::IOS, Config::IOS, true, true},
        {DeviceKind::ANDROID, Config::ANDROID, true, true},
        {DeviceKind::TURKISH_STORE, Config::TMARKET, true, true},
    };
    for (const auto& each : cases) {
        const platform::DesktopOptions options{.device = each.kind, .dataFolder = folder / "player"};
        // Goes through the real DesktopDevice, so its descriptions are checked against what detect
        // understands.
        const platform::DeviceFacts facts = platform::DesktopDevice(options).facts();
        support::FakePlatform platform({.device = facts});
        detect(platform);
        EXPECT_EQ(Config::PLATFORM, each.edition) << facts.description;
        EXPECT_EQ(facts.architecture == "ARM", each.arm) << facts.description;
        EXPECT_EQ(facts.advertisingId.empty(), !each.advertised) << facts.description;
        EXPECT_EQ(facts.deviceId.size(), 32U);
        // A second device object on the same data folder has to report the same id, so the id
        // can't be made up anew for each object.
        EXPECT_EQ(platform::DesktopDevice(options).facts().deviceId, facts.deviceId);
    }
}

TEST(Editions, TheVersionComesFromThePageAlone) {
    // The space in "7 b" is escaped as %20. Without the parameter the query is empty, with no
    // "?v=" left over.
    for (const auto& [page, query] :
         std::vector<std::pair<Parameters, std::string>>{{{{"v", "7 b"}}, "?v=7%20b"}, {{}, ""}}) {
        support::FakePlatform platform({.page = page});
        detect(platform);
        EXPECT_EQ(Config::versionQuery(), query);
        EXPECT_EQ(Config::VERSION.has_value(), !query.empty());
    }
}

TEST(Scaling, TheDesignAreaFitsTheViewportUniformlyAndIsCentred) {
    // Outside a page the two sides are added up to choose the scale: 2000 + 1500 = 3500 gives 1,
    // and 1999 + 1500 = 3499 gives 0.5. The ratio is design units per pixel, the larger of the two
    // sides' quotients. For 1136 x 640 these are 480 / 1136 and 320 / 640, so it is 0.5. The area
    // is then 480 / 0.5 = 960 pixels wide, and the gap on each side is (1136 - 960) / 2 = 88.
    const struct {
        platform::PixelSize window;
        bool inPage;
        float scale, width, height, ratio, gapX, gapY;
        const char* folder;
    } cases[] = {
        {{1136, 640}, false, 0.5F, 480, 320, 0.5F, 88, 0, "x/"},
        {{640, 1136}, false, 0.5F, 480, 320, 0.75F, 0, 354.67F, "x/"},
        {{2048, 1536}, false, 1, 960, 640, 0.46875F, 0, 85.33F, "2x/"},
        {{2000, 1500}, false, 1, 960, 640, 0.48F, 0, 83.33F, "2x/"},  // Sides of exactly 3500.
        {{1999, 1500}, false, 0.5F, 480, 320, 480.0F / 1999, 0, 83.67F, "x/"},
        {{960, 800}, true, 1, 960, 800, 1, 0, 0, "2x/"},
        {{1000, 700}, true, 1, 960, 800, 8.0F / 7, 80, 0, "2x/"},
    };
    for (const auto& each : cases) {
        support::FakePlatform platform(
            {.size = each.window, .page = each.inPage ? std::optional(Parameters{}) : std::nullopt});
        detect(platform);
        const std::string label = std::to_string(each.window.width) + "x" + std::to_string(each.window.height);
        EXPECT_EQ(Config::SCALE, each.scale) << label;
        EXPECT_EQ(Config::WIDTH, each.width) << label;
        EXPECT_EQ(Config::HEIGHT, each.height) << label;
        EXPECT_TRUE(Config::CONTENT_SERVER_ADDRESS.ends_with(std::string("/") + each.folder)) << label;
        // X is the longer side whichever way the window is turned: 640 x 1136 gives 1136 and 640.
        EXPECT_EQ(Config::RESOLUTION_X, std::max(each.window.width, each.window.height));
        EXPECT_EQ(Config::RESOLUTION_Y, std::min(each.window.width, each.window.height));

        // Replaces the design's WIDTH and HEIGHT with the window's, so the design's size has to be
        // checked before this call, and the next case needs a new detect.
        Config::fitViewport(static_cast<float>(each.window.width), static_cast<float>(each.window.height));
        EXPECT_NEAR(Config::RATIO, each.ratio, 1e-5) << label;
        EXPECT_NEAR(Config::GAP_X, each.gapX, 0.01) << label;
        EXPECT_NEAR(Config::GAP_Y, each.gapY, 0.01) << label;
        EXPECT_EQ(Config::WIDTH, each.window.width);
        EXPECT_EQ(Config::HEIGHT, each.window.height);
    }
}

TEST(Scaling, APageInFullScreenMeasuresTheScreenAndARussianPageTakesThePartnersContent) {
    support::FakePlatform platform({.size = {1000, 700}, .page = Parameters{{"rs", "true"}}});
    platform.window().screen = {1920, 1080};
    // In full screen the 1920 x 1080 of the screen count and not the window's 1000 x 700.
    platform.window().setFullScreen(true);
    detect(platform);
    EXPECT_EQ(Config::RESOLUTION_X, 1920);
    EXPECT_EQ(Config::RESOLUTION_Y, 1080);
    EXPECT_EQ(Config::CONTENT_SERVER_ADDRESS, Config::settings().partnerContentHost + "2x/");

    platform.window().setFullScreen(false);
    // The resolution is checked after a new detect, which has to go back to the window's size.
    detect(platform);
    EXPECT_EQ(Config::RESOLUTION_X, 1000);
}

TEST(Scaling, HalfThePicturesTexelsAreEnoughOnlyWhereThePageDrawsTheDesignAreaAtMostAtItsSize) {
    support::FakePlatform platform({.page = Parameters{}});
    // Needed once before the cases, as it sets the page's design area of 960 x 800 that the
    // windows are compared with.
    detect(platform);
    // The smaller of width / 960 and height / 800 decides. 1200 x 800 gives 1.25 and 1, so half is
    // enough. The tolerance ends between 970 x 808, which draws at 1.01 times the design's size,
    // and 972 x 810, which draws at 1.0125 times.
    const struct {
        platform::PixelSize window;
        bool halfEnough;
    } cases[] = {
        {{960, 800}, true},     // the page's stage at ratio 1
        {{652, 544}, true},     // a small window
        {{1200, 800}, true},    // wider than the design: its height decides
        {{970, 808}, true},     // a pixel or so of rounding
        {{972, 810}, false},    // the stage at 1.5 times zoom
        {{1728, 1440}, false},  // full screen on a large display
        {{1404, 1170}, false},  // a phone at ratio 3
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Config::halfDensityEnough(each.window), each.halfEnough)
            << each.window.width << " x " << each.window.height;
    }
}

}  // namespace
