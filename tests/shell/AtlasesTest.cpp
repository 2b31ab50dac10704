/*
 * Checks how the atlases are loaded from the bundle on a device and in a page, and how that
 * loading ties in with logins. The tests alter or delay the bundle's files before launch, then
 * compare the reads, the progress points and the splash. Atlases outlive a login, whereas the
 * points are counted anew for each one.
 */
#include "game/app/AppShell.h"
#include "game/app/Main.h"
#include "shell/ShellTest.h"
#include "support/FakeImageCodec.h"

namespace {

using namespace game;
using namespace testing;
using support::PageParameters;

class Atlases : public ShellTest {
protected:
    // Compares the end of the path from "/media/layout/" on, so the root before it does not matter
    // and "Dice.png" does not match a longer name that ends the same way.
    size_t readsOf(std::string_view file) {
        const auto& reads = platform().bundle().reads;
        return std::count_if(reads.begin(), reads.end(), [file](const std::string& path) {
            return path.ends_with("/media/layout/" + std::string(file));
        });
    }
};

TEST_F(Atlases, ADeviceHasThemReadBeforeTheLoginAndCountsThemAfterIt) {
    launch();
    for (const char* file : {"Collection.avif", "Collection.xml", "Popup3.avif", "Dice.png", "Dice.xml"}) {
        EXPECT_EQ(readsOf(file), 1U) << file;
    }
    EXPECT_EQ(AppShell::main().point(), 0) << "nothing is counted before the login";
    EXPECT_EQ(status(), "");

    tap("GuestButton");
    awaitLobby();
    // The points for atlases that were read earlier are made up for after the login, without
    // reading the files again.
    EXPECT_EQ(AppShell::main().point(), Main::MAX_POINT);
    EXPECT_EQ(readsOf("Collection.avif"), 1U);
}

TEST_F(Atlases, OneThatFailedIsTriedAgainByTheNextLogin) {
    // An empty optional stands for a file that is missing, and a picture of 0 by 0 for one that is
    // there but cannot be decoded.
    const struct {
        const char* name;
        const char* file;
        std::optional<platform::Bytes> broken;
    } cases[] = {
        {"a missing region list", "x/media/layout/Popup2.xml", std::nullopt},
        {"a picture that does not decode", "x/media/layout/Dice.png", support::FakeImageCodec::png(0, 0)},
    };
    for (const auto& [name, file, broken] : cases) {
        SCOPED_TRACE(name);
        prepare();
        platform().bundle().files[file] = broken;
        launch();
        tap("GuestButton");
        wait(3000);
        EXPECT_EQ(status(), text("contentFailed"));
        EXPECT_TRUE(isShown("Splash"));

        // Removes the replacement, so the file can be read properly again. The client is not
        // launched anew: the retry has to come from the login.
        platform().bundle().files.erase(file);
        AppShell::logout();
        logIn();
        EXPECT_EQ(AppShell::main().point(), Main::MAX_POINT) << "the later login counts its six points alone";
        EXPECT_TRUE(canTap("Quick_Game_Button"));
        EXPECT_EQ(readsOf("Collection.avif"), 1U) << "what loaded stays loaded";
    }
}

TEST_F(Atlases, ALogoutWhileTheyLoadEndsTheLoginsWaitForThem) {
    prepare({.page = PageParameters{{"vt_auto", "true"}, {"uId", "9"}, {"sign", "s"}}});
    platform().http().delay("/layout/", 3000);
    launch();
    // After 1000 ms the login has its record, but the atlases need 3000 ms, so the logout falls
    // between the two. The 5000 ms that follow let the atlases finish with no login waiting.
    wait(1000);
    ASSERT_NE(root().me(), nullptr) << "the first record has come";
    const int pointBefore = AppShell::main().point();
    EXPECT_LT(pointBefore, 10);

    AppShell::logout();
    wait(5000);
    EXPECT_EQ(AppShell::main().point(), 101) << "no atlas points for a login that has gone";
    EXPECT_TRUE(isShown("Splash"));
    EXPECT_EQ(root().me(), nullptr);
    EXPECT_THAT(events("CHANGE_SCREEN"), Not(Contains("1"))) << "no lobby was built for it";
    EXPECT_THAT(takeFaults(), IsEmpty());
}

}  // namespace
