/*
 * Takes the client from launch through splash, login and loading to the lobby, and back by logout,
 * on devices and on pages. Devices wait on the splash for a choice of login, while pages start
 * with the data in their parameters or handed over by the page. Progress is followed through the
 * main object's point, which ends at MAX_POINT, and through the loading bar. The failure tests
 * prepare the platform, arrange a fault, launch, and then let simulated time pass the limits, so
 * the order of these calls matters.
 */
#include "game/app/AppShell.h"
#include "game/app/Config.h"
#include "game/app/Fonts.h"
#include "game/app/Main.h"
#include "game/display/LoadingAnimation.h"
#include "platform/services/Analytics.h"
#include "platform/services/FacebookSignIn.h"
#include "shell/ShellTest.h"
#include "support/SampleMessages.h"

namespace {

using namespace game;
using namespace testing;
using support::PageParameters;

class StartUp : public ShellTest {
protected:
    // The cast is to a reference, so a node of another type throws instead of giving a null
    // pointer.
    float barShare() { return dynamic_cast<LoadingAnimation&>(node("LoadingAnimation")).progress(); }
    // Needs at least one login request to have arrived, as it takes the last of the list.
    net::TypedMap lastLogin() { return server().received<net::LoginRequest>().back().login; }
};

// Plays three services at once and writes each analytics call to one list as "kind what", for
// example "popup 2". This lets a test compare calls to different kits together.
struct Kits : platform::Analytics, platform::Flurry, platform::FacebookSignIn {
    void startTracker(std::string_view id) override { note("tracker", id); }
    void sendEvent(std::string_view category, std::string_view action) override { note(category, action); }
    void sendScreenView(std::string_view name) override { note("screen", name); }
    void sendException(std::string_view description, bool) override { note("exception", description); }
    void startSession(std::string_view key) override { note("session", key); }
    void setUp(std::string_view) override {}
    std::optional<std::string> accessToken() const override { return token; }
    // Holds the callback back instead of calling it, so the test decides when and how the sign-in
    // ends. A broken kit throws before it stores anything.
    platform::Handle signIn(std::string_view, std::function<void(std::optional<std::string>)> done) override {
        if (broken) throw std::runtime_error("no sign-in");
        answer = std::move(done);
        return {};
    }

    /// A broken kit notes the hit too, before it throws.
    void note(std::string_view kind, std::string_view what) {
        hits.push_back(std::string(kind) + " " + std::string(what));
        if (broken) throw std::runtime_error("no analytics");
    }
    // Hands out pointers to this object; the test keeps ownership, and the kits must live as long
    // as the client may call them.
    void install(platform::DeviceServices& services) {
        services.analytics = this;
        services.flurry = this;
        services.facebookSignIn = this;
    }

    bool broken = false;
    std::vector<std::string> hits;
    // Empty means that no earlier sign-in is remembered.
    std::optional<std::string> token;
    std::function<void(std::optional<std::string>)> answer;
};

TEST_F(StartUp, AGuestGoesFromTheSplashToTheLobby) {
    launch();
    wait(60'000);
    EXPECT_EQ(status(), "") << "the choice is the player's to make, and no stall";
    // No connection is opened while the player has yet to choose.
    EXPECT_TRUE(platform().network().links.empty());

    tap("GuestButton");
    EXPECT_EQ(status(), text("Loading"));
    EXPECT_FALSE(isShown("GuestButton"));
    awaitLobby();

    EXPECT_FALSE(isShown("Splash"));
    EXPECT_TRUE(canTap("Quick_Game_Button"));
    EXPECT_EQ(AppShell::main().point(), Main::MAX_POINT);
    EXPECT_EQ(platform().options().get("guest"), std::to_string(world().pid()));
    EXPECT_THAT(server().received("notifications"), SizeIs(1));
    EXPECT_THAT(events("LOGIN"), ElementsAre("9"));
    EXPECT_THAT(events("PLAYER"), ElementsAre("9"));
    EXPECT_THAT(events("CHANGE_SCREEN"), ElementsAre("1"));
    EXPECT_THAT(events("CREATION"), SizeIs(1));
    EXPECT_THAT(platform().audio().loaded, SizeIs(8));
}

TEST_F(StartUp, EveryEditionGoesFromItsSplashToTheLobbyAndBackAtLogout) {
    const platform::DeviceFacts phone{.architecture = "ARM", .language = "en", .deviceId = "phone-1"};
    const struct {
        const char* name;
        Config::Edition edition;
        platform::DeviceFacts device;
        std::optional<PageParameters> page;
        const char* network = "";
    } cases[] = {
        {"iOS", Config::IOS, {.description = "iOS 17", .architecture = "ARM", .language = "en", .deviceId = "i"}},
        {"Android", Config::ANDROID, {.description = "Android 14", .architecture = "ARM", .deviceId = "a"}},
        {"store", Config::TMARKET, {.description = "Android 14", .turkishStore = true, .deviceId = "t"}},
        {"desktop", Config::TEST, {.description = "Linux", .language = "en", .deviceId = "d"}},
        {"plain page", Config::TEST, phone, PageParameters{}},
        {"facebook", Config::FACEBOOK, phone, PageParameters{{"fb", "true"}}},
        {"vk", Config::VK, phone, PageParameters{{"rs", "true"}}, "vk"},
        {"ok", Config::OD, phone, PageParameters{{"rs", "true"}}, "ok"},
        {"portal", Config::VANT, phone, PageParameters{{"vt", "true"}}},
        {"portal's own login", Config::VANT_AUTO, phone, PageParameters{{"vt_auto", "true"}}, "portal-auto"},
    };
    for (const auto& [name, edition, device, page, network] : cases) {
        SCOPED_TRACE(name);
        // Each edition gets a fresh platform. A network's session must be added to its page before
        // the login reads it.
        prepare({.page = page, .device = device});
        if (*network) platform().page()->addParameters(world().networks().session(network));
        logIn();
        EXPECT_EQ(Config::PLATFORM, edition);
        EXPECT_EQ(AppShell::main().point(), Main::MAX_POINT);
        EXPECT_TRUE(canTap("Quick_Game_Button"));
        EXPECT_THAT(events("LOGIN"), ElementsAre(std::to_string(edition)));

        // Puts a known gap between the two runs, which the creation times below must contain.
        wait(3000);
        AppShell::logout();
        // A logout falls back to this point and not to the very start, as what has been loaded is
        // kept.
        EXPECT_EQ(AppShell::main().point(), 101);
        EXPECT_TRUE(isShown("Splash"));
        EXPECT_FALSE(AppShell::created || AppShell::started);
        // On a page the logout asks the browser to reload, so a second login within the same run
        // is tried on devices only.
        if (page) {
            EXPECT_THAT(platform().page()->callsOf("window.location.reload"), SizeIs(1));
            continue;
        }
        logIn();
        EXPECT_EQ(AppShell::main().point(), Main::MAX_POINT) << "six points from 101";
        const std::vector<std::string> creations = events("CREATION");
        ASSERT_THAT(creations, SizeIs(2));
        EXPECT_GE(std::stoll(creations[1]), std::stoll(creations[0]) + 3000) << "the time since the process began";
    }
}

TEST_F(StartUp, TheSplashScalesItsPicturesToTheScreenAndLabelsInTheStoredScript) {
    const struct {
        platform::PixelSize size;
        float scale;
    } cases[] = {{{480, 320}, 0.5F}, {{1136, 640}, 1}, {{2048, 1536}, 2}};
    for (const auto& [size, scale] : cases) {
        SCOPED_TRACE(size.width);
        prepare({.size = size});
        launch();
        const auto& logo = dynamic_cast<const engine::Image&>(node("Logo_EN"));
        // Compares the width on the screen with the picture's own size. At 480x320 the logo is
        // shown at half that size, at 2048x1536 at twice.
        EXPECT_NEAR(logo.globalBounds().width / logo.size().width, scale, 0.01);
        const engine::Rect window{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        EXPECT_TRUE(window.contains(node("GuestButton").globalBounds()));
    }

    prepare({.language = Language::ARABIC});
    launch();
    // The button's label is its last child, on top of the picture. Its font must be the Arabic one
    // before any login, chosen from the stored language alone.
    for (const char* button : {"FacebookButton", "GuestButton"}) {
        engine::Node& label = *node(button).children().back();
        EXPECT_EQ(dynamic_cast<const engine::TextField&>(label).style().font, Fonts::MyriadProBold_Ar) << button;
    }
}

TEST_F(StartUp, ALaterLoginReusesTheScreensAndInheritsNothing) {
    logIn();
    // The address is kept to prove later that the lobby is the same object and was not built anew.
    const engine::Node* lobbyButton = &node("Quick_Game_Button");
    // The friend and the open popup belong to the first account; both have to be gone after the
    // change of account.
    root().addMyFriend(77);
    popupManager().openPopup(LevelUpArgs{3});
    // The second login must not read the bundle again, so this count has to stay as it is.
    const size_t reads = platform().bundle().reads.size();

    AppShell::logout();
    EXPECT_EQ(root().me(), nullptr);
    EXPECT_FALSE(isOpen(PopupId::LEVEL_UP));
    EXPECT_FALSE(canTap("Settings_Button")) << "the splash covers the header";

    // The second login comes from another device id, so nothing of the first player may show up in
    // it.
    platform().device().facts().deviceId = "another";
    logIn({.money = 123});
    EXPECT_EQ(me().money(), 123);
    EXPECT_FALSE(root().isMyFriend(77));
    EXPECT_EQ(&node("Quick_Game_Button"), lobbyButton);
    EXPECT_TRUE(canTap("Quick_Game_Button"));
    EXPECT_TRUE(isShown("Screen_Layer/Background"));
    EXPECT_EQ(platform().bundle().reads.size(), reads);
    EXPECT_EQ(AppShell::main().point(), Main::MAX_POINT);
    EXPECT_THAT(server().received("notifications"), SizeIs(2));
}

TEST_F(StartUp, APageFillsItsBarLoadsVersionedAtlasesInvitesToTheAppsAndReloadsAtLogout) {
    prepare(
        {.page = PageParameters{{"vt_auto", "true"}, {"uId", "9"}, {"username", "can"}, {"sign", "s3"}, {"v", "7"}}});
    // With a second for each download, none has finished after 600 ms: the bar stands at a quarter
    // and no link has been opened.
    platform().bundle().downloadTime = 1000;
    launch();
    wait(600);
    EXPECT_FLOAT_EQ(barShare(), 0.25F);
    EXPECT_TRUE(platform().network().links.empty());

    // Stops one point before the end, while the splash and its bar are still there to be measured.
    waitUntil([] { return Game::exists() && AppShell::main().point() == Main::MAX_POINT - 1; });
    EXPECT_NEAR(barShare(), 0.995, 0.001);
    awaitLobby();
    EXPECT_EQ(lastLogin().getString("sign"), "s3");
    EXPECT_THAT(platform().http().requestsTo("/2x/media/layout/"), SizeIs(14));
    // The page's "v" parameter is passed on in the address of each atlas picture checked here.
    EXPECT_THAT(platform().http().requestsTo("Dice.png?v=7"), SizeIs(1));

    // The invitation comes about a second after the lobby: not yet at 900 ms, but open at 1100.
    wait(900);
    EXPECT_FALSE(isOpen(PopupId::MOBILE));
    wait(200);
    EXPECT_TRUE(isOpen(PopupId::MOBILE));

    AppShell::logout();
    EXPECT_THAT(platform().page()->callsOf("window.location.reload"), SizeIs(1));
    // The signature is a credential and must not reach the remote log, although the page's start
    // is logged.
    EXPECT_THAT(eventLogText(), AllOf(HasSubstr("CREATION"), Not(HasSubstr("s3"))));
}

TEST_F(StartUp, ThePortalStartsOnceWhenItsPageHandsOverNameAndPassword) {
    prepare({.page = PageParameters{{"vt", "true"}}});
    launch();
    // A call without the password is ignored. The bar then rests at half, since loading is done
    // and the login is still awaited.
    platform().page()->callBack("setVant", {"only a name"});
    wait(5000);
    EXPECT_FLOAT_EQ(barShare(), 0.5F);

    platform().page()->callBack("setVant", {"can", "secret"});
    // A second complete call must not start another login; the one request carries the first
    // password.
    platform().page()->callBack("setVant", {"somebody", "else"});
    awaitLobby();
    EXPECT_THAT(server().received<net::LoginRequest>(), SizeIs(1));
    EXPECT_EQ(lastLogin().getString("password"), "secret");
    EXPECT_THAT(eventLogText(), AllOf(HasSubstr("LOGIN"), Not(HasSubstr("secret"))));
    EXPECT_EQ(Language::langID(), Language::ENGLISH) << "the first run follows the device";
}

TEST_F(StartUp, NoFailureOrStallIsSilent) {
    const struct {
        const char* key;
        std::optional<PageParameters> page;
        // Runs on the prepared platform before the launch. The last three cases arrange nothing,
        // because a page that lacks its login data is fault enough.
        std::function<void()> arrange;
    } cases[] = {
        {"ConnectionFailed", {}, [&] { platform().network().unreachable = true; }},
        {"startUpStalled", {}, [&] { server().takeOver(); }},
        {"contentFailed", {}, [&] { platform().bundle().files["x/media/layout/Popup2.xml"] = "<atlas"; }},
        {"contentFailed", {}, [&] { platform().bundle().files["x/media/layout/Dice.png"] = std::nullopt; }},
        {"contentFailed", PageParameters{{"vt_auto", "true"}, {"uId", "9"}, {"sign", "s"}},
         [&] { platform().http().stall("Popup3.avif"); }},
        {"startUpStalled", PageParameters{{"fb", "true"}}, [] {}},
        {"startUpStalled", PageParameters{{"vt", "true"}}, [] {}},
        {"profileFailed", PageParameters{{"rs", "true"}}, [] {}},
    };
    for (const auto& [key, page, arrange] : cases) {
        SCOPED_TRACE(key);
        prepare({.page = page});
        arrange();
        launch();
        // Pages begin by themselves; a device needs the tap to get past the choice.
        if (!page) tap("GuestButton");
        // Simulated time, just beyond the longest limit of these cases, so a stall must have been
        // reported by now.
        wait(21'000);
        EXPECT_EQ(status(), text(key));
        EXPECT_FALSE(isShown("LoadingAnimation"));
    }
}

TEST_F(StartUp, ALinkLostBeforeTheScreensExistIsToldAndNotRetried) {
    // The test answers in the server's place. It sends only the login answer and no player record,
    // so the client is logged in but has no screens yet.
    server().takeOver();
    launch();
    tap("GuestButton");
    server().send(net::LoginResponse{.successful = true});
    // Counted before the cut; an attempt to reconnect during the following 21 seconds would raise
    // it.
    const size_t attempts = platform().network().links.size();
    platform().network().lastLink().cut();
    wait(21'000);
    EXPECT_EQ(status(), text("ConnectionLost"));
    EXPECT_EQ(platform().network().links.size(), attempts);
    EXPECT_FALSE(isOpen(PopupId::RECONNECT));
}

TEST_F(StartUp, AnErrorNameWithoutATextStillShowsAMessage) {
    server().takeOver();
    launch();
    tap("GuestButton");
    // An unknown name, one that has no message of its own and an empty one all end in the same
    // general text.
    for (const char* name : {"SomethingNew", "news", ""}) {
        AppShell::main().showError(name);
        EXPECT_EQ(status(), text("LoginEventHandlerFailure"));
    }
}

TEST_F(StartUp, ARecordAheadOfTheLoginAnswerIsKeptAndAStallEndsWhenTheServerAnswers) {
    server().takeOver();
    launch();
    tap("GuestButton");
    // This record overtakes the login answer. It must be kept until that answer comes, or the
    // client would have no player at the end.
    server().send(support::sampleMessage("updateUserVariable"));
    wait(21'000);
    ASSERT_EQ(status(), text("startUpStalled"));

    // The stall message is no final state: a late answer replaces it and loading goes on.
    server().send(net::LoginResponse{.successful = true});
    EXPECT_EQ(status(), text("Loading"));
    awaitLobby();
    EXPECT_NE(root().me(), nullptr);
}

TEST_F(StartUp, WhatIsToBeShownBeforeTheAtlasesHaveComeWaitsForThem) {
    prepare({.page = PageParameters{{"vt_auto", "true"}, {"uId", "9"}, {"sign", "s"}}});
    // The atlases take three seconds and the level changes after one. Both the popup and the
    // notice of the failed background therefore arrive before they can be drawn, and have to be
    // held back.
    platform().http().delay("/layout/", 3000);
    platform().http().fail("/background/");
    launch();
    wait(1000);
    editMyAccount([](standin::Account& account) { account.level = 2; });
    awaitLobby();

    EXPECT_THAT(toasts(), ElementsAre(text("backgroundFailed")));
    EXPECT_TRUE(isOpen(PopupId::LEVEL_UP));
}

TEST_F(StartUp, ABackgroundThatNeverComesHoldsTheSplashNoLongerThanItsTimeLimit) {
    platform().http().stall("/background/");
    logIn();
    EXPECT_THAT(toasts(), ElementsAre(text("backgroundFailed")));
    // A background that hangs is given up like one that fails, and the lobby opens within 25
    // seconds of simulated time.
    EXPECT_LE(platform().clock().now(), 25'000);
}

TEST_F(StartUp, TheFacebookButtonSignsInOrBringsTheChoiceBack) {
    Kits kits;
    launch();
    tap("FacebookButton");
    EXPECT_TRUE(canTap("GuestButton")) << "without the service";

    kits.install(platform().services());
    kits.broken = true;
    tap("FacebookButton");
    EXPECT_TRUE(canTap("GuestButton")) << "when the service fails";

    kits.broken = false;
    tap("FacebookButton");
    // Signing in is up to the player, so even a minute without an answer must not be reported as a
    // stall.
    wait(60'000);
    EXPECT_EQ(status(), text("Loading"));
    // An answer without a token means that the sign-in came to nothing, and the splash offers its
    // buttons again.
    kits.answer(std::nullopt);
    EXPECT_EQ(status(), "");

    tap("FacebookButton");
    kits.answer("fresh");
    awaitLobby();
    EXPECT_EQ(lastLogin().getString("token"), "fresh");
    EXPECT_THAT(eventLogText(), Not(HasSubstr("fresh")));

    AppShell::logout();
    // A remembered token must not turn a guest login into a Facebook one. Only the Facebook button
    // uses it, and then at once, with no further answer from the kit.
    kits.token = "kept";
    logIn();
    EXPECT_EQ(lastLogin().getString("type"), "guest");

    AppShell::logout();
    tap("FacebookButton");
    awaitLobby();
    EXPECT_EQ(lastLogin().getString("token"), "kept");
}

TEST_F(StartUp, AnalyticsFollowTheSessionAndTheirFailuresChangeNothing) {
    Kits kits;
    prepare({.device = {.description = "iOS", .language = "en"}});
    kits.install(platform().services());
    logIn();
    popupManager().warn("ok");
    AppShell::logout();
    logIn();
    EXPECT_THAT(kits.hits, IsSupersetOf({"app login", "popup 2", "app quit", "screen ZONE_SCREEN"}));
    // The tracker is started once for the whole process, while a session begins with each login.
    EXPECT_THAT(kits.hits, Contains("tracker local-ios").Times(1));
    EXPECT_THAT(kits.hits, Contains("session local-ios").Times(2));

    kits.broken = true;
    // Emptied so that the calls found below were all made after the kits began to throw.
    kits.hits.clear();
    AppShell::logout();
    logIn();
    popupManager().warn("ok");
    EXPECT_THAT(kits.hits,
                IsSupersetOf({"app quit", "session local-ios", "app login", "screen ZONE_SCREEN", "popup 2"}))
        << "a kit that has failed is still called";
    EXPECT_EQ(AppShell::main().point(), Main::MAX_POINT);
    EXPECT_NE(root().me(), nullptr);
    EXPECT_EQ(warning(), text("ok"));
    EXPECT_THAT(events("LOGIN"), SizeIs(3)) << "the event log goes on without them";
}

TEST_F(StartUp, APhoneRestsInTheBackgroundAndEndsOnTheBackKey) {
    prepare({.device = {.description = "Android", .architecture = "ARM", .language = "en"}});
    logIn();
    platform().device().activeChanged.emit(false);
    // Taken after the client has gone to the background. The busy overlay started next is animated
    // and would raise the count if frames were still presented.
    const int presented = platform().window().presented;
    root().setLoading();
    wait(1000);
    EXPECT_EQ(platform().window().presented, presented);
    EXPECT_FALSE(platform().device().awake);

    platform().device().activeChanged.emit(true);
    wait(1000);
    EXPECT_GT(platform().window().presented, presented);
    EXPECT_TRUE(platform().device().awake);

    platform().device().backPressed.emit();
    EXPECT_TRUE(platform().device().hasQuit);
}

TEST_F(StartUp, TheLanguagesOfSplashAndGameFollowEditionDeviceAndStore) {
    const struct {
        // The device's language and the stored options go in; the splash's logo, the guest
        // button's label and the game's language come out. With nothing stored, "TR" gives a
        // Turkish logo and game, but "ar" an Arabic logo and an English game. After a first run
        // the stored id decides: 1 is Russian, and the unknown 9 gives English. An unreadable
        // "init" counts as a first run, so "ru" is Russian there. The label follows a valid stored
        // language and is otherwise "Guest".
        const char* device;
        std::map<std::string, std::string> store;
        const char* logo;
        const char* guest;
        Language::Id game;
    } cases[] = {
        {"TR", {}, "Logo_TR", "Guest", Language::TURKISH},
        {"tr", {{"init", "1"}}, "Logo_TR", "Guest", Language::ENGLISH},
        {"ar", {}, "Logo_AR", "Guest", Language::ENGLISH},
        {"de", {{"init", "1"}, {"language", "1"}}, "Logo_RU", "Гость", Language::RUSSIAN},
        {"ru", {{"init", "1"}, {"language", "3"}}, "Logo_AR", "ضيف", Language::ARABIC},
        {"de", {{"init", "1"}, {"language", "9"}}, "Logo_EN", "Guest", Language::ENGLISH},
        {"ru", {{"init", "x"}, {"language", "-1"}}, "Logo_RU", "Guest", Language::RUSSIAN},
    };
    for (const auto& [device, store, logo, guest, language] : cases) {
        SCOPED_TRACE(std::string(device) + " " + PrintToString(store));
        prepare({.device = {.language = device}});
        platform().options().values = store;
        launch();
        EXPECT_TRUE(isShown(logo));
        EXPECT_THAT(texts("GuestButton"), ElementsAre(guest));
        EXPECT_EQ(Language::langID(), language);
    }

    // The page's network fixes the language to Russian, even against a stored English.
    prepare({.page = PageParameters{{"rs", "true"}}, .language = Language::ENGLISH});
    launch();
    EXPECT_TRUE(isShown("Logo_RU"));
    EXPECT_EQ(Language::langID(), Language::RUSSIAN);
}

TEST_F(StartUp, ABackgroundGoesUnderTheScreenWhetherItComesBeforeOrAfterIt) {
    // Lists the children from the bottom up, so the first name lies under the others.
    const auto layerNames = [this] {
        std::vector<std::string> names;
        for (const auto& child : node("Screen_Layer").children()) names.push_back(child->name());
        return names;
    };
    // Five seconds are enough for the screens to be built first, so the background has to be
    // slipped in beneath them.
    platform().http().delay("/background/", 5000);
    launch();
    tap("GuestButton");
    waitUntil([] { return AppShell::created; }, "the screens");
    EXPECT_THAT(layerNames(), ElementsAre("Room_Screen"));
    awaitLobby();
    EXPECT_THAT(layerNames(), ElementsAre("Background", "Room_Screen"));
    const engine::Node* shown = &node("Screen_Layer/Background");
    root().updateBackground(me().getMyBackground());
    // Longer than the delay of five seconds, so a second load would have finished and replaced the
    // node.
    wait(6000);
    EXPECT_EQ(&node("Screen_Layer/Background"), shown) << "the same item is not loaded again";

    root().switchScreen(Game::GAME_SCREEN);
    root().switchScreen(Game::ZONE_SCREEN);
    EXPECT_THAT(layerNames(), ElementsAre("Background", "Room_Screen"));
}

TEST_F(StartUp, TheBackgroundCoversEveryViewportAndTheSceneFollowsTheWindow) {
    for (const platform::PixelSize size : {platform::PixelSize{1136, 640}, {2048, 1536}, {2400, 700}, {700, 1000}}) {
        prepare({.size = size});
        logIn();
        // One pixel is left out on each side to allow for rounding.
        const engine::Rect window{1, 1, static_cast<float>(size.width - 2), static_cast<float>(size.height - 2)};
        EXPECT_TRUE(node("Screen_Layer/Background").globalBounds().contains(window)) << size.width;
    }

    const float width = node("Quick_Game_Button").globalBounds().width;
    // The loop ended at 700x1000. Here the height doubles and the width grows fourfold, and the
    // button must double with the height.
    platform().window().resize({2800, 2000});
    EXPECT_NEAR(node("Quick_Game_Button").globalBounds().width, 2 * width, 0.1);
    EXPECT_TRUE(canTap("Quick_Game_Button"));
}

}  // namespace
