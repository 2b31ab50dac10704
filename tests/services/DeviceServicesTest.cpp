/*
 * Checks how the game drives the device's push, leaderboard, rating, advert and Facebook kits, and
 * how a desktop device keeps its id. Most tests pick a phone, start or play the game, and compare
 * the lines that the recording kits noted. Taking lines removes them, so a later check in the same
 * test sees only what came after.
 */
#include <filesystem>
#include <fstream>

#include "game/helper/PostHelper.h"
#include "platform/desktop/DesktopDevice.h"
#include "services/ServicesTest.h"

namespace game {
namespace {

using testing::AnyOfArray;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::MatchesRegex;

using DeviceServices = ServicesTest;

TEST_F(DeviceServices, APhoneRegistersForPushAndMovesItsReminderAtEachStart) {
    onPhone("Android");
    launch();
    std::vector<std::string> reminders;
    for (const std::string n : {"1", "2", "3"}) {
        reminders.push_back(R"(push in 86400 {"alertBody":")" + text("pushBody_" + n) + R"(","alertAction":")" +
                            text("pushTitle_" + n) + R"(","soundName":"sound.caf","badge":1,"custom":{"a":"json"}})");
    }
    // The old reminder is cleared before the new one is set for a day ahead (86400 seconds), so
    // reminders do not pile up. Any of the three texts may be chosen.
    EXPECT_THAT(kits.take("push"), ElementsAre("push ready", "push register", "push clear", AnyOfArray(reminders)));

    platform().device().facts().turkishStore = true;
    launch();
    EXPECT_THAT(kits.take("push"), IsEmpty());
}

TEST_F(DeviceServices, ScoresGoToTheLeaderboardOnlyOnIosAndOnlyWhenSignedIn) {
    const auto playGames = [&](int played) {
        control().editAccount(world().pid(), [played](standin::Account& account) {
            account.gamesPlayed = played;
            account.gamesWon = 2;
        });
        // Lets the edited account reach the game before the next step changes the sign-in or the
        // phone.
        platform().settle();
    };
    onPhone("iOS");
    logIn();
    playGames(8);
    kits.signedIn = false;
    playGames(9);
    // Two wins in 8 games make 25 percent. The change to 9 games leaves no line, as the player is
    // signed out by then.
    EXPECT_THAT(kits.take("scores"), ElementsAre("scores init", "scores authenticate",
                                                 "scores 25 to grp.com.pelnarlabs.leaderboard.winperc"));

    kits.signedIn = true;
    onPhone("Android");
    logIn();
    playGames(7);
    EXPECT_THAT(kits.take("scores"), IsEmpty());
}

TEST_F(DeviceServices, TheRatingPromptIsWantedUntilThePlayerHasRated) {
    const auto runAndAnswer = [&](bool rated) {
        launch();
        logIn();
        returnFromTable();
        // The answer comes after the prompt's lines were noted, so the run that answers yes still
        // shows them. Only the run after it is silent.
        kits.answered.emit(rated);
        return kits.take("rating");
    };
    onPhone("iOS");
    const std::vector<std::string> firstRun = runAndAnswer(false);
    EXPECT_THAT(firstRun, ElementsAre("rating 1|" + text("backgammon") + "|5|" + text("raterDescription") + '|' +
                                          settings().appStoreId,
                                      "rating launched", "rating event"));
    EXPECT_EQ(runAndAnswer(true), firstRun);
    EXPECT_THAT(runAndAnswer(false), IsEmpty());
}

TEST_F(DeviceServices, BrokenKitsGoUnnoticed) {
    onPhone("iOS");
    kits.broken = true;
    platform().http().fail("getAd.php");
    logIn({.level = 5});
    returnFromTable();
    kits.interstitialReceived.emit();
    PostHelper::post(PostHelper::WIN);
    wait(3000);

    // A kit notes an order before it throws, so failed orders are visible too. The throw from init
    // keeps authenticate from being reached.
    EXPECT_THAT(kits.take("scores"), ElementsAre("scores init", "scores init"));
    EXPECT_THAT(kits.take("facebook"), ElementsAre(EndsWith("Win.png")));
    EXPECT_TRUE(canTap("Quick_Game_Button"));
}

TEST(DesktopDevice, KeepsOneIdForEachProfileAndMendsABrokenOne) {
    namespace fs = std::filesystem;
    // mkdtemp writes the folder's real name over the X's, so it needs a string that can be
    // changed.
    std::string name = fs::temp_directory_path() / "brindel-device-XXXXXX";
    const fs::path folder = ::mkdtemp(name.data());
    const auto idOf = [&](const char* profile) {
        fs::create_directories(folder / profile);
        // A new device is built at each call, so an id can only stay the same by way of the
        // profile's folder.
        return platform::DesktopDevice({.dataFolder = folder / profile}).facts().deviceId;
    };

    const std::string first = idOf("default");
    EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(idOf("default"), first);
    const std::string second = idOf("second");
    EXPECT_NE(second, first);
    EXPECT_EQ(idOf("second"), second);

    // The stream is a temporary and closes at the end of the statement, so the bad id is on disk
    // before the next device reads it.
    std::ofstream(folder / "default" / "device-id") << "../../etc\n";
    const std::string mended = idOf("default");
    EXPECT_THAT(mended, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(idOf("default"), mended);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace game
