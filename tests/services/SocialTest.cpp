#include <algorithm>

#include "game/app/AppShell.h"
#include "game/helper/FacebookHelper.h"
#include "game/helper/PostHelper.h"
#include "game/integration/IntegrationProxy.h"
#include "platform/Url.h"
#include "services/ServicesTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Arguments = platform::PageBridge::Arguments;
using Publication = standin::Networks::Publication;

// Compared as one joined string, so the order counts as well as the ids. The same list is expected
// in two places: in the friendList message after a login, and as the ids handed over with an
// invitation.
constexpr const char* PLAYING_FRIENDS = "9001,9002,9003,9004,9005,9006,9007";

class Social : public ServicesTest {
protected:
    std::string facebookToken() { return world().networks().session("facebook").at("accessToken"); }
    // The session function has to be in place before logIn, since the page is asked for it during
    // the login. It builds its JSON when called, so it reads the token of the world that exists
    // then.
    void logInAtFacebook(const support::AccountSetup& account = {}) {
        inPageOf("facebook", "fb");
        page().functions["getSession"] = [this](const auto&) {
            return R"({"accessToken":")" + facebookToken() + "\"}";
        };
        logIn(account);
    }
    // The token is set first because the login picks it up from AppShell. It expects a client that
    // is already launched or logged out.
    void logInOnPhoneWith(const std::string& token) {
        AppShell::accessToken = token;
        logIn();
    }
    support::FakePage& page() { return *platform().page(); }
    // Settles first, so that reports still on their way are counted. The result has one list per
    // inviteFriend message, in the order of arrival, so a report without recipients can be told
    // from no report.
    std::vector<Uids> invited() {
        platform().settle();
        std::vector<Uids> lists;
        for (const auto& message : server().received("inviteFriend")) lists.push_back(message.getStringArray("pid"));
        return lists;
    }
    static std::string pictureOf(const std::string& type) {
        return Config::CONTENT_SERVER_ADDRESS + "post/" + type + ".png";
    }
};

TEST_F(Social, EachRussianNetworkLogsItsVisitorInAndFillsTheFriendsStrip) {
    // inPageOf prepares a new client in each round, which is why at(0) below is the friendList of
    // this network's login and not of an earlier one.
    for (const auto& [network, name] : {std::pair{"vk", "Алексей"}, {"ok", "Николай"}, {"mailru", "Артём"}}) {
        SCOPED_TRACE(network);
        inPageOf(network, "rs");
        logIn();
        EXPECT_THAT(texts("Header"), Contains(HasSubstr(name)));
        EXPECT_EQ(AppShell::myProfile.City, "Казань");
        EXPECT_EQ(joinIds(server().received("friendList").at(0).getStringArray("fpids")), PLAYING_FRIENDS);
        EXPECT_THAT(texts("Friends_Panel"), Contains("Kemal Aydın"));
    }
}

// Each case damages the session or the network in its own way: a wrong secret, a visitor's id that
// does not fit the rest of the session, or requests that fail. The outcome must be the same for
// all: a message on the splash and no login request to the server.
TEST_F(Social, WithoutAProfileTheSplashSaysSoAndNothingConnects) {
    const std::pair<const char*, std::function<void()>> CASES[]{
        {"unknown", [] {}},
        {"vk",
         [&] {
             page().addParameters({{"secret", "wrong"}});
         }},
        {"ok",
         [&] {
             page().addParameters({{"session_secret_key", "wrong"}});
         }},
        {"mailru",
         [&] {
             page().addParameters({{"vid", "9001"}});
         }},
        {"ok",
         [&] {
             page().addParameters({{"logged_user_id", "1"}});
         }},
        {"vk", [&] { platform().http().fail("/networks/"); }},
    };
    for (const auto& [network, spoil] : CASES) {
        inPageOf(network, "rs");
        // Has to come after inPageOf, which sets the page's parameters that this overwrites, and
        // before launch, which reads them.
        spoil();
        launch();
        EXPECT_EQ(status(), text("profileFailed")) << network;
        EXPECT_THAT(server().received<net::LoginRequest>(), IsEmpty());
    }
}

// A post waits two seconds, and a newer one replaces it and starts the wait again. At level 3 the
// first request gives nothing. At level 4 the second is replaced after 1500 ms. The third is still
// unsent 1900 ms after its own request, although 3400 ms have passed since the second, and is out
// at 2100 ms.
TEST_F(Social, OnlyTheLatestPostIsMadeAfterTwoSecondsAndOnlyAboveLevelThree) {
    logInAtFacebook({.level = 3});
    PostHelper::post(PostHelper::LEVEL_UP, "Ann", "3");
    wait(3000);
    control().editAccount(world().pid(), [](standin::Account& account) { account.level = 4; });
    platform().settle();
    PostHelper::post(PostHelper::LEVEL_UP, "Ann", "4");
    wait(1500);
    // The name is itself a placeholder. It must come out as "%y" in the text, which shows that
    // filled-in values are not filled again.
    PostHelper::post(PostHelper::MARS, "%y", "Bob");
    wait(1900);
    EXPECT_THAT(page().callsOf("post"), IsEmpty());
    wait(200);
    EXPECT_THAT(page().callsOf("post"),
                ElementsAre(Arguments{text("postTitle_Mars"), pictureOf("Mars"), "%y won a gammon against Bob."}));
}

TEST_F(Social, ATournamentsResultIsPostedWithTheNameAndThePlace) {
    logInAtFacebook({.level = 4});
    popupManager().openPopup(TournamentFinishArgs{.degree = 2});
    wait(2100);
    EXPECT_EQ(page().callsOf("post").at(0).at(2), "Deniz Kaya finished a Brindel tournament in place 2.");
}

TEST_F(Social, APostTakesItsEditionsRoute) {
    std::string description;
    // Logs in anew for each route and keeps the text that the network should get. The ampersand
    // and the Cyrillic letter would show a missing or doubled encoding on the way.
    const auto post = [&] {
        logIn({.level = 4});
        PostHelper::post(PostHelper::MARS, "A&B", "Я");
        description = Language::format("postDesc_Mars", "A&B", "Я");
        wait(2100);
    };
    inPageOf("vk", "rs");
    post();
    EXPECT_THAT(world().networks().publications(), ElementsAre(Publication{"photos.saveWallPhoto", description}));
    EXPECT_THAT(page().scripts, ElementsAre(HasSubstr(description)));

    inPageOf("ok", "rs");
    post();
    // Here a post needs two answers from the page. Once connected, the client asks for a
    // confirmation, and the third argument of that call must come back with "yes-" before it.
    // Until then nothing is published.
    page().callBack("okConnected");
    platform().settle();
    page().callBack("okCallback",
                    {"showConfirmation", "ok", "yes-" + page().callsOf("okBridge.showConfirmation").at(0).at(2)});
    platform().settle();
    EXPECT_THAT(world().networks().publications(), ElementsAre(Publication{"stream.publish", description}));
    // This route names the picture by its bare file name, while the phone's feed below gets the
    // full address on the content server.
    EXPECT_THAT(platform::url::decode(platform().http().requestsTo("stream.publish").at(0).url),
                HasSubstr(R"("src":"Mars.png")"));

    inPageOf("portal-auto", "vt_auto");
    post();
    // In this edition a post is dropped without a call to the page.
    EXPECT_THAT(page().callsOf("post"), IsEmpty());

    onPhone("Android");
    post();
    const std::string game = text("backgammon") + '|';
    EXPECT_THAT(kits.take("facebook"),
                ElementsAre("facebook feed " + game + game + text("postTitle_Mars") + '|' + description + '|' +
                            settings().facebookCanvasPage + '|' + pictureOf("Mars")));
}

TEST_F(Social, APagesInvitationLeavesOutFriendsWhoPlayAndIsReportedToTheServer) {
    logInAtFacebook();
    EXPECT_THAT(texts("Friends_Panel"), Contains("Kemal Aydın"));
    FacebookHelper::getInstance().invite();
    FacebookHelper::getInstance().invite();
    EXPECT_THAT(page().callsOf("sendRequestToRecipients").at(0), ElementsAre(PLAYING_FRIENDS));
    // Two invitations were asked for, but the page answers once, so the server must get one
    // report, with the ids split at the comma.
    page().callBack("requestSended", {"8008,8009"});
    EXPECT_THAT(invited(), ElementsAre(Uids{"8008", "8009"}));
}

TEST_F(Social, APhonesInvitationReportsItsRecipientsAndNeverAToken) {
    onPhone("iOS");
    launch();
    logInOnPhoneWith(facebookToken());
    FacebookHelper::getInstance().invite();
    EXPECT_THAT(kits.take("facebook"), ElementsAre("facebook request " + text("inviteMessage") + '|' +
                                                   text("backgammon") + '|' + PLAYING_FRIENDS));
    // Four results make three reports. The first gives 11 and 12, as "access_token" and "to[x]"
    // are not numbered recipients. The second gives 13 and 14, whether sent as a number or a
    // string, and leaves out the photo. The last two together give a single list that holds one
    // empty id.
    for (const char* result : {R"({"request":"9","to[0]":"11","access_token":"T","to[1]":"12","to[x]":"T"})",
                               R"({"to":[13,"14"],"photo":"P"})", R"({"post_id":"1"})", "{broken"}) {
        kits.dialogFinished.emit(platform::url::encodeWhole(result));
    }
    EXPECT_THAT(invited(), ElementsAre(Uids{"11", "12"}, Uids{"13", "14"}, Uids{""}));

    // Without a sign-in at the kit no request dialog is opened, and the player must not be told
    // that guests have no access, since this player is not a guest.
    kits.signedIn = false;
    FacebookHelper::getInstance().invite();
    EXPECT_THAT(kits.take("facebook"), IsEmpty());
    EXPECT_NE(warning(), text("noGuestAccess"));
}

TEST_F(Social, ALaterLoginDoesNotInheritTheFriendsOfTheOneBefore) {
    onPhone("iOS");
    launch();
    logInOnPhoneWith(facebookToken());
    AppShell::logout();
    logInOnPhoneWith("a token that the Graph API refuses");
    // The refused token adds no friendList message, so the count stays at the one from the first
    // login. The invitation that follows must not carry the ids that login had found.
    EXPECT_THAT(server().received("friendList"), SizeIs(1));
    FacebookHelper::getInstance().invite();
    EXPECT_THAT(kits.take("facebook"), ElementsAre(Not(HasSubstr("9001"))));

    AppShell::logout();
    // An answer that is not JSON ends differently from a refused token: the second friendList
    // message is sent, but with no ids.
    platform().http().answer("me/friends", "<html>");
    logInOnPhoneWith(facebookToken());
    EXPECT_THAT(server().received("friendList").at(1).getStringArray("fpids"), IsEmpty());
}

// Leaves four things unfinished at the logout: the request for friends, a post in its two-second
// wait, a level-up popup and an invitation's result. The next login is a guest's on the same
// client, so whatever shows up afterwards could only come from the first one.
TEST_F(Social, NothingThatALoginLeftRunningActsForTheNext) {
    onPhone("iOS");
    // A phone reads its atlases from launch on.
    platform().bundle().delay("media/layout/", 1000);
    launch();
    platform().http().delay("me/friends", 5000);
    control().editNewAccounts([](standin::Account& account) { account.level = 4; });
    AppShell::accessToken = facebookToken();
    tap("GuestButton");
    // Stops as soon as the player's record has come, while the atlases are still loading. Waiting
    // for the lobby would let the popup open and the test would lose its point.
    ASSERT_TRUE(platform().advanceUntil([] { return Game::exists() && root().me(); }));
    PostHelper::post(PostHelper::LEVEL_UP, "Ann", "4");
    // Asked for while the atlases are still on their way, so held back for them.
    control().editAccount(world().pid(), [](standin::Account& account) { account.level = 5; });
    platform().settle();
    // Both assertions guard the setup: the lobby has not started and the popup is held back, so
    // there is really something for the logout to drop.
    ASSERT_FALSE(AppShell::started);
    ASSERT_FALSE(isOpen(PopupId::LEVEL_UP));

    AppShell::logout();
    logIn();
    kits.dialogFinished.emit(platform::url::encodeWhole(R"({"to[0]":"11"})"));
    // Longer than the 5000 ms by which the friends are delayed and the two seconds of the post, so
    // both would have shown by now.
    wait(6000);
    EXPECT_THAT(server().received("friendList"), IsEmpty());
    EXPECT_THAT(invited(), IsEmpty());
    EXPECT_THAT(kits.take("facebook"), IsEmpty());
    EXPECT_FALSE(isOpen(PopupId::LEVEL_UP));
}

TEST_F(Social, OnTheRussianNetworksALoginsFriendsAndPostsEndWithIt) {
    inPageOf("ok", "rs");
    logIn({.level = 4});
    page().callBack("okConnected");
    // One post's dialog is open, and another waits behind it.
    PostHelper::post(PostHelper::WIN);
    PostHelper::show(std::string(PostHelper::MARS), "A", "B");
    // Lets the wait of the first post end, so its dialog opens. The second must not open a dialog
    // of its own while that one is unanswered.
    wait(2100);
    ASSERT_THAT(page().callsOf("okBridge.showConfirmation"), SizeIs(1));
    AppShell::logout();
    // The open dialog's answer comes before the page has reloaded.
    page().callBack("okCallback",
                    {"showConfirmation", "ok", "yes-" + page().callsOf("okBridge.showConfirmation").at(0).at(2)});
    platform().settle();
    // The late answer neither publishes the first post nor brings up the dialog of the second.
    EXPECT_THAT(page().callsOf("okBridge.showConfirmation"), SizeIs(1));
    EXPECT_THAT(world().networks().publications(), IsEmpty());

    // VK finds every call for the friends too hasty, and the post's picture is slow to upload.
    inPageOf("vk", "rs");
    // Counts by the method field, because the calls to this network share one address and differ
    // in their fields.
    const auto askedForFriends = [&] {
        return std::count_if(
            platform().http().requests.begin(), platform().http().requests.end(), [](const auto& request) {
                return standin::WebRequest(request.url, request.form).field("method") == "friends.getAppUsers";
            });
    };
    platform().http().route("/networks/vk/api.php", [this](const platform::HttpRequest& request) {
        if (standin::WebRequest(request.url, request.form).field("method") != "friends.getAppUsers") {
            return world().web().handle(request);
        }
        return platform::HttpResponse{200, R"({"error":{"error_code":6}})"};
    });
    platform().http().delay("VKImageUpload.ashx", 5000);
    logIn({.level = 4});
    PostHelper::post(PostHelper::WIN);
    wait(2100);
    AppShell::logout();
    // The count is taken right after the logout. An equal count ten seconds later proves that the
    // retries have ended, and the same wait outlasts the 5000 ms of the upload.
    const auto asked = askedForFriends();
    ASSERT_LT(asked, 21);
    wait(10'000);
    EXPECT_EQ(askedForFriends(), asked);
    EXPECT_THAT(world().networks().publications(), IsEmpty());
    EXPECT_THAT(page().scripts, IsEmpty());
}

TEST_F(Social, AGuestCannotInvite) {
    onPhone("Android");
    logIn();
    tap("Friends_Panel/Title_Holder");
    wait(1000);
    tap("Invitation");
    EXPECT_EQ(warning(), text("noGuestAccess"));
}

TEST_F(Social, TheStandInsSitePagesShowTheirAddressAsText) {
    // The path arrives percent-encoded and is shown decoded, with "<" written as an entity so that
    // the browser takes it for text. The query stays part of the address.
    const standin::WebResponse response = world().web().handle(standin::WebRequest("/sites/vk/%3Cscript%3E?id=5"));
    EXPECT_THAT(response.body, HasSubstr("/sites/vk/&lt;script>?id=5"));
}

}  // namespace
}  // namespace game
