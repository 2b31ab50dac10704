/*
 * Drives start-up from the launch to the first game screen, and again after a logout. `Main` puts
 * up the splash, waits until both the download and the splash's pictures are done, and then makes
 * the `AppShell`. In a page the login follows by itself or on the portal's call; on a device it
 * waits for a button. From then on `check` counts points until the splash goes, while a timer that
 * each step renews reports a stall.
 */
#include "game/app/Main.h"

#include "engine/Engine.h"
#include "engine/TextureStore.h"
#include "engine/Timers.h"
#include "game/app/AppShell.h"
#include "game/app/Assets.h"
#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/Language.h"
#include "game/app/Singleton.h"
#include "game/app/Splash.h"
#include "game/helper/NotificationHelper.h"
#include "game/helper/Quietly.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/DeviceServices.h"
#include "platform/PageBridge.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Window.h"
#include "platform/services/FacebookSignIn.h"

namespace game {
namespace {

/// A later login has neither atlases nor a first background to count.
constexpr int POINT_AFTER_LOGOUT = 101;
constexpr platform::Milliseconds STALL_TIME = 20'000;
constexpr const char* FACEBOOK_PERMISSIONS = "user_about_me,friends_about_me,user_birthday,email";

// Null where the platform has no such sign-in, so callers test it first.
platform::FacebookSignIn* facebook() {
    return platform::current().services().facebookSignIn;
}

// Empty for a parameter that the page was not given. It reads through `page()`, so it may only be
// called in a page.
std::string pageParameter(const std::string& name) {
    const auto& parameters = platform::current().page()->parameters();
    const auto found = parameters.find(name);
    return found == parameters.end() ? "" : found->second;
}

}  // namespace

// The settings are parsed and `Config` is detected before `Main` is made, because its constructor
// already reads both `Config` and the platform. Settings that throw leave no `Main` behind.
std::unique_ptr<Running> launch(std::string_view settingsJson) {
    Config::detect(platform::current(), DeploymentSettings::parse(settingsJson));
    return std::make_unique<Main>();
}

bool Main::isOnArmDevice() {
    return Config::IS_MOBILE && platform::current().device().facts().architecture == "ARM";
}

Main::Main()
    : _startTime(platform::current().clock().now()), _engine(std::make_unique<engine::Engine>(platform::current())) {
    platform::Platform& platform = platform::current();
    if (isOnArmDevice()) {
        _backListener = platform.device().backPressed.connect([] { platform::current().device().quit(); });
        platform.device().keepAwake(true);
    }

    // Pictures are decoded at the density that the window shows from the first, the splash's too.
    const auto fitDensity = [] {
        engine::Engine::current().textures()->setHalfDensityEnough(
            Config::halfDensityEnough(platform::current().window().size()));
    };
    fitDensity();
    _resized = platform.window().resized.connect(fitDensity);

    _splash = std::make_shared<Splash>(Splash::Actions{.ready = [this] { makeShellWhenReady(); },
                                                       .facebook = [this] { logInWithFacebook(); },
                                                       .guest = [this] { logIn(); }});
    _engine->overlay().addChild(_splash);
    // Serves until the options have been read.
    Language::setLanguage(_splash->language());
    // The atlases are wanted only after the login, but need not wait for it.
    Assets::loadAhead();
    _download = platform.bundle().watchDownload([this](float ratio) { downloadProgressed(ratio); });
    watchForStall();
}

// The order matters: the shell and the splash go while the engine still exists, and the services
// go last. If `shutDown` ran earlier, a destructor that calls `getInstance` would make a new
// instance after the clean-ups had run.
Main::~Main() {
    _shell.reset();
    _splash.reset();
    _engine.reset();
    shutDown();
}

void Main::downloadProgressed(float ratio) {
    // The download fills the first half of the bar, and `check` the second: a ratio of 0.6 shows
    // as 0.3.
    _splash->setProgress(ratio / 2);
    watchForStall();
    _downloaded = ratio >= 1;
    makeShellWhenReady();
}

void Main::makeShellWhenReady() {
    // `_downloaded` is tested first, because the splash can report before `_splash` has been
    // assigned. The shell is made from a timer, not inside the callback of the splash or the
    // download, and `_shell` keeps it from being made twice.
    if (_downloaded && _splash->isReady() && !_shell) _nextFrame = engine::after(0, [this] { makeShell(); });
}

void Main::makeShell() {
    _shell = std::make_unique<AppShell>(*this);
    NotificationHelper::setUp();
    if (!Config::IS_MOBILE) return startInPage();
    if (facebook()) quietly([] { facebook()->setUp(Config::FACEBOOK_APP_ID); });
    // The buttons are offered only now, as a login needs the shell.
    showButtons();
}

void Main::startInPage() {
    if (Config::PLATFORM == Config::VANT) {
        // The portal's page calls `brindel.setVant(username, password)`; a call during the login is ignored.
        _loginSource = platform::current().page()->addCallback("setVant", [this](const auto& values) {
            if (values.size() < 2 || _point > 0) return;
            _shell->setVant(values[0], values[1]);
            logIn();
        });
        // Told after the callback has been added, so that the page can answer at once.
        platform::current().page()->call("creationComplete", {});
        return;
    }
    if (Config::PLATFORM == Config::VANT_AUTO) {
        _shell->setVantAuto(
            {pageParameter("uId"), pageParameter("username"), pageParameter("profileImage"), pageParameter("sign")});
    }
    logIn();
}

void Main::logIn() {
    hideButtons();
    watchForStall();
    _shell->initialize();
}

// A token that is already held logs in directly; otherwise the sign-in is started and `signedIn`
// runs when it answers. An answer without a token brings the buttons back.
void Main::logInWithFacebook() {
    hideButtons();
    const auto signedIn = [this](std::optional<std::string> token) {
        if (!token) return showButtons();
        _shell->setFacebookMobile(std::move(*token));
        logIn();
    };
    std::optional<std::string> token;
    const auto ask = [&] {
        token = facebook()->accessToken();
        if (!token) _loginSource = facebook()->signIn(FACEBOOK_PERMISSIONS, signedIn);
    };
    // Without the service, or when asking fails, `signedIn` runs here with what there is. If the
    // sign-in has been started, `token` is still empty and nothing happens until its answer.
    if (!facebook() || !quietly(ask) || token) signedIn(std::move(token));
}

void Main::hideButtons() {
    if (!Config::IS_MOBILE) return;
    _splash->offerLogin(false);
    _splash->showStatus(Language::getText("Loading"));
}

// Also ends the stall watch, since the time a player takes to choose is no stall, and clears an
// error, which otherwise stays.
void Main::showButtons() {
    _stallTimer.reset();
    _stalled = false;
    _failed = false;
    _splash->hideStatus();
    _splash->offerLogin(Config::IS_MOBILE);
}

void Main::check() {
    // Point 53 of 107 shows as about 0.75. The last point does not move the bar but removes the
    // splash, which `_splash` keeps alive for `restart`. Points beyond the last do nothing.
    if (++_point < MAX_POINT) {
        _splash->setProgress(0.5F + 0.5F * static_cast<float>(_point) / MAX_POINT);
        watchForStall();
    } else if (_point == MAX_POINT) {
        _stallTimer.reset();
        _splash->removeFromParent();
        _shell->onStarted(_startTime);
    }
}

// Starts the 20 seconds anew. If the stall text was showing, progress has resumed, so the bar or
// the loading text returns. After an error nothing is touched, so that its text is not
// overwritten.
void Main::watchForStall() {
    if (_failed) return;
    if (std::exchange(_stalled, false)) {
        _splash->hideStatus();
        hideButtons();
    }
    _stallTimer = engine::after(STALL_TIME, [this] {
        _stalled = true;
        _splash->showStatus(Language::getText("startUpStalled"));
    });
}

void Main::showError(std::string_view key) {
    _failed = true;
    _stallTimer.reset();
    _splash->showStatus(Language::getText(Language::hasText(key) ? key : "LoginEventHandlerFailure"));
}

void Main::restart() {
    // Six more calls of `check` lead from 101 to 107.
    _point = POINT_AFTER_LOGOUT;
    _engine->overlay().addChild(_splash);
    showButtons();
}

}  // namespace game
