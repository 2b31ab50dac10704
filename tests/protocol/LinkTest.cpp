/*
 * Takes the client through logging in, losing its link and getting it back, against a scripted
 * server and a clock the tests advance. Login values come from the static fields of Config and
 * AppShell, which the tests change between two logins of the same client. attempts() includes the
 * first connection, so 1 means that no reconnection was tried and 2 means exactly one.
 */
#include "game/app/AppShell.h"
#include "protocol/ProtocolTest.h"

namespace {

using namespace game;
using support::ProtocolTest;
using namespace net;
using Parameters = support::PageParameters;

class Link : public ProtocolTest {
protected:
    void launchIn(support::ClientSetup setup) {
        prepare(std::move(setup));
        // The script has to be in place before launch(), since launching can already connect and
        // log in.
        scriptServer();
        launch();
    }

    std::string loginObject() { return only<LoginRequest>().login.toString(); }

    /// Connects anew with the shell's values as they are now.
    std::string nextLoginObject() {
        controller().init([] {});
        settle();
        return loginObject();
    }
};

TEST_F(Link, ADeviceLogsInAsAGuestOrWithItsFacebookTokenAndTellsItsId) {
    launchIn({.device = {.description = "iOS", .language = "en", .deviceId = "device", .advertisingId = "advert"}});
    // On iOS the advertising id is sent as the device id; on Android, below, it is the device's
    // own id.
    EXPECT_EQ(nextLoginObject(), R"({type: "guest", deviceId: "advert", reference: 4})");

    Config::PLATFORM = Config::ANDROID;
    AppShell::accessToken = "token";
    EXPECT_EQ(nextLoginObject(), R"({type: "fb", token: "token", deviceId: "device", reference: 5})");

    AppShell::accessToken.reset();
    // An empty id is left out of the login object altogether, not sent as an empty string.
    platform().device().facts().deviceId.clear();
    EXPECT_EQ(nextLoginObject(), R"({type: "guest", reference: 5})");
}

TEST_F(Link, EachPageEditionLogsInWithItsOwnKeys) {
    launchIn({.page = Parameters{
                  {"vt_auto", "true"}, {"uId", "9"}, {"username", "can"}, {"profileImage", "p"}, {"sign", "s"}}});
    EXPECT_EQ(loginObject(), R"({type: "vant_auto", id: "9", image: "p", username: "can", sign: "s", reference: 8})");

    Config::PLATFORM = Config::VANT;
    AppShell::vantUsername = "can";
    AppShell::vantPassword = "pw";
    EXPECT_EQ(nextLoginObject(), R"({type: "vant", username: "can", password: "pw", reference: 7})");

    Config::IS_RUSSIA = true;
    Config::PLATFORM = Config::VK;
    // The name is percent-encoded as UTF-8: the space becomes %20 and the percent sign %25, while
    // the apostrophe and the plus stay as they are. VK takes the medium picture and OD the big
    // one.
    AppShell::myProfile = {.Uid = "5",
                           .FirstName = "Ян",
                           .LastName = "O'Neil+%",
                           .isMan = true,
                           .PicMedium = "m",
                           .PicBig = "b",
                           .BirthDate = "1.2"};
    EXPECT_EQ(
        nextLoginObject(),
        R"({type: "vk", gender: "1", bday: "1.2", id: "5", name: "%D0%AF%D0%BD%20O'Neil+%25", image: "m", reference: 2})");

    Config::PLATFORM = Config::OD;
    AppShell::myProfile.isMan = false;
    EXPECT_EQ(
        nextLoginObject(),
        R"({type: "od", gender: "0", bday: "1.2", id: "5", name: "%D0%AF%D0%BD%20O'Neil+%25", image: "b", reference: 6})");
}

TEST_F(Link, TheFacebookPageIsAskedForItsSessionUntilItHasOne) {
    launchIn({.page = Parameters{{"fb", "true"}}});
    support::FakePage& page = *platform().page();
    EXPECT_EQ(page.callsOf("creationComplete").size(), 1u);

    // The page has no getSession function yet, so this call must not lead to a connection.
    page.callBack("facebook_init");
    settle();
    EXPECT_EQ(attempts(), 0u);

    page.functions["getSession"] = [](const auto&) { return R"({"accessToken": "abc"})"; };
    page.callBack("facebook_init");
    settle();
    EXPECT_EQ(loginObject(), R"({type: "fb", token: "abc", reference: 1})");
}

TEST_F(Link, ARefusedLoginShowsItsReasonAndTheHangUpThatFollowsDoesNotReplaceIt) {
    launchIn({.page = Parameters{{"vt_auto", "true"}}});
    const auto refusedWith = [&](const TypedMap& payload) {
        nextAttemptIsRefused({.error = "UserNameExists", .payload = payload});
        controller().init([] {});
        // Long enough for the hang-up to follow the refusal, so the status read afterwards shows
        // that the reason was not overwritten.
        wait(3000);
    };

    // A status in the payload wins over the error name. Without one, this edition shows a general
    // failure, and with IS_VANT off the error name itself is shown.
    refusedWith(TypedMap().setString("Status", "ConnectionFailed"));
    EXPECT_EQ(status(), text("ConnectionFailed"));
    refusedWith({});
    EXPECT_EQ(status(), text("LoginEventHandlerFailure"));
    Config::IS_VANT = false;
    refusedWith({});
    EXPECT_EQ(status(), text("UserNameExists"));
}

TEST_F(Link, TenUnansweredPingsInARowEndTheLinkAndOneAttemptFollowsTwoSecondsLater) {
    enterLobby();
    answerPings(false);
    // Pings go out about once a second, so this stays just short of ten unanswered ones. The
    // single answer then starts the count again, and ten more are needed before the banner shows.
    wait(9000);
    receive(PingResponse{});
    taken<PingRequest>();

    ASSERT_TRUE(platform().advanceUntil([&] { return bannerShows(); }, 11'100));
    EXPECT_EQ(taken<PingRequest>().size(), 10u);
    EXPECT_FALSE(root().touchable());

    answerPings(true);
    // Empties the list of requests, so that the last check sees just what the restored link sent.
    taken<PluginRequest>();
    // Together with the next wait this brackets the delay: nothing after 1900 ms, one attempt by
    // 2900 ms.
    wait(1900);
    EXPECT_EQ(attempts(), 1u);
    wait(1000);
    EXPECT_EQ(attempts(), 2u);
    EXPECT_FALSE(bannerShows());
    EXPECT_TRUE(root().touchable());
    EXPECT_THAT(sentActions(), testing::Not(testing::Contains("notifications")));
}

TEST_F(Link, NoPingGoesOutBeforeTheSplashHasGoneHoweverLongItTakes) {
    answerPings(false);
    // With the background pictures held back the splash stays up, even though the screens have
    // been created.
    platform().http().stall("/background/");
    beginLogIn();
    receive(support::sampleMessage("updateUserVariable"));
    waitUntil([] { return AppShell::created; }, "the screens");
    // Longer than ten pings would take, so pinging during the splash would already have ended the
    // link.
    wait(12'000);
    ASSERT_FALSE(AppShell::started);
    EXPECT_TRUE(taken<PingRequest>().empty());

    awaitLobby();
    // Enough for nine pings but not for ten unanswered ones, so the banner must still be hidden.
    wait(9000);
    EXPECT_GE(taken<PingRequest>().size(), 9u);
    EXPECT_FALSE(bannerShows()) << "unanswered pings count from the lobby on";
    EXPECT_EQ(attempts(), 1u);
}

class FailedReconnect : public Link, public testing::WithParamInterface<const char*> {};

TEST_P(FailedReconnect, EndsInAWarningThatLogsOut) {
    enterLobby();
    const std::string_view how = GetParam();
    if (how == "Unreachable") platform().network().unreachable = true;
    if (how == "Refused") nextAttemptIsRefused({.error = "SessionExpired"});
    // The comma operator discards what stall() gives and returns true: the link is accepted but
    // never answers.
    if (how == "Hanging") platform().network().accept = [](support::FakeLink& link) { return link.stall(true), true; };
    if (how == "HungUp") {
        // Here the link opens and is closed as soon as the client sends its first bytes.
        platform().network().accept = [](support::FakeLink& link) {
            link.received = [&link](std::string_view) { link.close(); };
            return true;
        };
    }
    cutLink();
    // Covers the two-second delay and the time a hanging attempt needs to be given up; no third
    // attempt may follow in it.
    wait(30'000);

    EXPECT_EQ(attempts(), 2u);
    EXPECT_FALSE(bannerShows());
    EXPECT_EQ(warning(), text("ConnectionLost"));
    tap("Orange_Button");
    EXPECT_EQ(root().me(), nullptr);
}

// The values double as test names and must match the strings compared in the test, since an
// unmatched one would leave the network working.
INSTANTIATE_TEST_SUITE_P(, FailedReconnect, testing::Values("Unreachable", "Refused", "Hanging", "HungUp"),
                         [](const auto& info) { return info.param; });

TEST_F(Link, ALogoutWhileTheLinkIsDownCancelsTheAttemptAndDoesNotHideTheNextLoss) {
    enterLobby();
    // Gives the first account a room, which a careless reconnect under the next login could try to
    // rejoin.
    enterLobbyRoom("17");
    cutLink();
    AppShell::logout();
    // Well past the two seconds after which a reconnection would have started, had the logout not
    // cancelled it.
    wait(5000);
    EXPECT_EQ(attempts(), 1u);

    enterLobby();
    cutLink();
    EXPECT_TRUE(bannerShows());
    wait(3000);
    EXPECT_FALSE(bannerShows());
    EXPECT_TRUE(taken<JoinRoomRequest>().empty()) << "the last account's room is not rejoined";
}

TEST_F(Link, ALinkLostDuringStartUpIsToldAndThenRestored) {
    beginLogIn();
    receive(support::sampleMessage("updateUserVariable"));
    // The lobby is not there yet, so the loss is told in the status text; the client must still
    // reconnect by itself and finish starting.
    cutLink();
    EXPECT_EQ(status(), text("ConnectionLost"));

    wait(6000);
    EXPECT_EQ(attempts(), 2u);
    EXPECT_TRUE(controller().sendMessage({}));
    EXPECT_TRUE(root().touchable());
}

}  // namespace
