/*
 * Carries one login from its beginning to its end. `initialize` goes straight to the server or
 * fetches the social profile first; the server's answer leads to `start`, which stands up the root
 * or puts the existing one back. Later calls report that the screens exist and that the splash has
 * gone, and `logout` undoes it all. Callbacks find the object through `shell()` when they run
 * instead of capturing it, and the static fields outlive it.
 */
#include "game/app/AppShell.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Timers.h"
#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/Game.h"
#include "game/app/Main.h"
#include "game/connection/MessageFactory.h"
#include "game/connection/ServerController.h"
#include "game/helper/AdvertHelper.h"
#include "game/helper/AnalyticsHelper.h"
#include "game/helper/FacebookHelper.h"
#include "game/helper/FlurryHelper.h"
#include "game/helper/GameCenterHelper.h"
#include "game/helper/OptionsManager.h"
#include "game/helper/PostHelper.h"
#include "game/helper/RaterHelper.h"
#include "game/integration/IntegrationProxy.h"
#include "game/log/EventLog.h"
#include "game/popup/PopupManager.h"
#include "game/util/ProxyImageHelper.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace game {
namespace {

constexpr const char* EVENT_LOG_VERSION = "0.02";
constexpr platform::Milliseconds INVITATION_DELAY = 1000;

// Not owned: the constructor sets it and the destructor clears it.
AppShell* instance = nullptr;

AppShell& shell() {
    if (!instance) throw std::logic_error("the game has not been launched");
    return *instance;
}

void startEventLog() {
    const DeploymentSettings& settings = Config::settings();
    EventLog::getInstance().start(Config::IS_RUSSIA ? settings.russianEventGameId : settings.eventGameId,
                                  Config::IS_RUSSIA ? settings.russianEventGameKey : settings.eventGameKey,
                                  EVENT_LOG_VERSION);
}

void logEdition(std::string_view event) {
    EventLog::logType(event, std::to_string(Config::PLATFORM));
}

/// The scene keeps the size that it was laid out for, and is enlarged or reduced as a whole.
void fitSceneToWindow() {
    const platform::PixelSize pixels = platform::current().window().size();
    const engine::Size window{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    // A window without area would give a scale of 0, so the viewport stays as it was.
    if (window.width <= 0 || window.height <= 0) return;
    // The smaller ratio keeps the whole scene visible, and the rest becomes equal margins. A scene
    // of 1000 by 600 in a window of 1500 by 1200 is scaled by 1.5 to 1500 by 900, with 150 above
    // and below.
    const float scale = std::min(window.width / Config::WIDTH, window.height / Config::HEIGHT);
    const engine::Size shown{Config::WIDTH * scale, Config::HEIGHT * scale};
    engine::Engine::current().setViewport(
        {(window.width - shown.width) / 2, (window.height - shown.height) / 2, shown.width, shown.height},
        {Config::WIDTH, Config::HEIGHT});
}

/// A phone draws nothing, and may fall asleep, while the game is in the background.
void followActivity(bool active) {
    if (active) {
        engine::Engine::current().start();
    } else {
        engine::Engine::current().stop();
    }
    platform::current().device().keepAwake(active);
}

}  // namespace

// `main` is kept by reference and must outlive the shell. The instance is set first, so that
// `shell()` works from here on.
AppShell::AppShell(Main& main) : _main(main) {
    instance = this;
    startEventLog();
    OptionsManager::getInstance().init();
}

// The static fields would survive the object, so the token, the profile and the portal's values
// are cleared by hand; otherwise the next shell would begin with them.
AppShell::~AppShell() {
    ProxyImageHelper::getInstance().cancelAll();
    forgetLogin();
    myProfile = {};
    vantAutoParams = {};
    setVant("", "");
    instance = nullptr;
}

Main& AppShell::main() {
    return shell()._main;
}

void AppShell::setVant(std::string username, std::string password) {
    vantUsername = std::move(username);
    vantPassword = std::move(password);
}

void AppShell::initialize() {
    AnalyticsHelper::getInstance().logAction(AnalyticsHelper::CAT_APP, "login");
    if (Config::IS_MOBILE) {
        AdvertHelper::getInstance();
        GameCenterHelper::getInstance();
    }
    if (Config::IS_RUSSIA) {
        askForProfile();
    } else {
        connect();
    }
    logEdition("LOGIN");
}

void AppShell::askForProfile() {
    // The page is there: `Config::detect` sets IS_RUSSIA only when the program runs in one.
    IntegrationProxy::init(platform::current().page()->parameters(), SocialNetworkTypes::AUTO_DETECT);
    IDataAdapter* adapter = IntegrationProxy::adapter();
    // No adapter, a failed request and an empty answer all end as an empty list, which shows the
    // error and stops the login.
    if (!adapter) return onGetProfiles({});
    // The handle is kept so that `forgetLogin` can drop the request along with the login.
    _profileRequest = adapter->GetProfiles(
        adapter->Me(), [](const auto& profiles) { shell().onGetProfiles(profiles); },
        [] { shell().onGetProfiles({}); });
}

void AppShell::onGetProfiles(const std::vector<SocialProfileVO>& profiles) {
    if (profiles.empty()) return _main.showError("profileFailed");
    myProfile = profiles.front();
    connect();
}

void AppShell::connect() {
    _main.check();
    ServerController::getInstance().init([] { shell().start(); });
}

void AppShell::start() {
    // A root that still stands is used again, so that there are never two.
    if (Game::exists()) {
        root().reAdd();
    } else {
        createRoot();
    }
    MessageFactory::prepareAndSend(MessageFactory::NOTIFICATIONS);
    _main.check();
    logEdition("PLAYER");

    // Set only now that the root exists, because `onPlayerRecord` goes straight to the root once
    // this is true. The exchange empties the slot, so an early record is applied once.
    _loggedIn = true;
    if (const auto record = std::exchange(_earlyRecord, std::nullopt)) root().updatePlayer(*record);
}

void AppShell::createRoot() {
    platform::Platform& platform = platform::current();
    const platform::PixelSize window = platform.window().size();
    // Must come before `fitSceneToWindow`, which reads the WIDTH and HEIGHT set here. Later
    // changes of the window run only the second step, so the layout size stays.
    Config::fitViewport(static_cast<float>(window.width), static_cast<float>(window.height));
    fitSceneToWindow();
    _resizeListener = platform.window().resized.connect(fitSceneToWindow);
    if (Main::isOnArmDevice()) _activityListener = platform.device().activeChanged.connect(followActivity);

    Game& game = engine::Engine::current().scene().add<Game>();
    game.setScale(Config::pixelsPerUnit());
    // Touches stay off until `onStarted` turns them on.
    game.setTouchable(false);
}

void AppShell::onPlayerRecord(const PlayerRecord& record) {
    if (shell()._loggedIn) {
        root().updatePlayer(record);
    } else {
        // Only the latest early record is kept; a newer one replaces it.
        shell()._earlyRecord = record;
    }
}

void AppShell::onScreensCreated() {
    // Set before the queue is processed, since messages are held back while it is false.
    created = true;
    MessageFactory::processQueue();
    RaterHelper::getInstance();
}

// `startTime` must come from the clock of `engine::now`, as the difference is logged as the time
// taken.
void AppShell::onStarted(platform::Milliseconds startTime) {
    EventLog::logEvent("CREATION", {{"time", std::to_string(static_cast<long long>(engine::now() - startTime))}});
    root().setTouchable(true);
    started = true;
    FlurryHelper::startSession();
    if (!Config::IS_MOBILE) {
        // Kept in a member, so that a logout within the delay also drops the invitation.
        _invitationTimer = engine::after(INVITATION_DELAY, [] { popupManager().openPopup(MobileArgs{}); });
    }
}

void AppShell::logout() {
    AnalyticsHelper::getInstance().logAction(AnalyticsHelper::CAT_APP, "quit");
    AdvertHelper::getInstance().hide();
    // Comes before the root is destroyed: from here on a player record is stored and no longer
    // handed to the root.
    shell().forgetLogin();
    FacebookHelper::getInstance().forgetLogin();
    PostHelper::cancel();
    ServerController::getInstance().logout();
    root().destroy();
    ProxyImageHelper::getInstance().cancelAll();
    main().restart();
    // Flushed before the reload, which ends the program in the page. On a device there is no page,
    // and the restart above is the last visible step.
    EventLog::getInstance().flush();
    if (platform::PageBridge* page = platform::current().page()) page->call("window.location.reload", {});
}

// Shared by `logout` and the destructor. The window and activity listeners are left alone: the
// next `createRoot` replaces them, or they go with the object.
void AppShell::forgetLogin() {
    accessToken.reset();
    created = false;
    started = false;
    _loggedIn = false;
    _earlyRecord.reset();
    _invitationTimer.reset();
    _profileRequest.reset();
}

}  // namespace game
