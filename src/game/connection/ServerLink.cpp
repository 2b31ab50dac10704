/*
 * Takes one client through connecting, login and a periodic tick, and after a loss through a
 * delayed second attempt. Control runs from connectToServer() to onConnectionResponse() and
 * onLoginResponse(), where _refreshing decides between a first login, which runs _start, and a
 * return, which emits `resumed`. Refused answers end in fail(), which logs out before it shows the
 * error. ServerController listens to the three signals and looks after the rooms.
 */
#include "game/connection/ServerLink.h"

#include "engine/Json.h"
#include "engine/Timers.h"
#include "game/app/AppShell.h"
#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/Game.h"
#include "game/app/Main.h"
#include "game/connection/LoginObject.h"
#include "game/helper/AnalyticsHelper.h"
#include "game/log/EventLog.h"
#include "game/popup/PopupManager.h"
#include "platform/PageBridge.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr int MAX_UNANSWERED_PINGS = 10;
constexpr int MAX_CONNECTING_TICKS = 10;
constexpr engine::Milliseconds TICK_PERIOD = Config::GAME_STATUS_CHECK_INTERVAL * 1000;
constexpr engine::Milliseconds RECONNECT_DELAY = 2000;

net::Server configuredServer() {
    net::Server server{"server1"};
    for (const std::string& host : Config::APPLICATION_SERVER_IPS) {
        server.connections.push_back({host, Config::settings().gamePort, Config::settings().gameWebSocket});
    }
    return server;
}

std::string loginErrorKey(const net::LoginResponse& response) {
    if (!Config::IS_VANT) return response.error;
    return response.payload.doesPropertyExist("Status") ? response.payload.getString("Status")
                                                        : "LoginEventHandlerFailure";
}

void reportGenericError(const net::GenericErrorResponse& response) {
    AppShell::main().showError(response.error);
    EventLog::logError(response.error);
    EventLog::logType("onGenericErrorResponse", response.error);
    AnalyticsHelper::getInstance().logException("onGenericErrorResponse" + response.error);
}

void reportKick(const net::ServerKickUserEvent& kick) {
    EventLog::logEvent("onServerKickUserEvent", {{"payload", kick.payload.toString()}});
    AnalyticsHelper::getInstance().logException("onServerKickUserEvent" + kick.error);
}

}  // namespace

ServerLink::ServerLink() : _client(platform::current().network(), configuredServer()) {
    _listeners.push_back(
        _client.connectionResponse.connect([this](const auto& response) { onConnectionResponse(response); }));
    _listeners.push_back(_client.loginResponse.connect([this](const auto& response) { onLoginResponse(response); }));
    _listeners.push_back(_client.connectionClosed.connect([this] { onConnectionClosed(); }));
    _listeners.push_back(_client.pingResponse.connect([this] { _pingCount = 0; }));
    _listeners.push_back(_client.genericErrorResponse.connect(reportGenericError));
    _listeners.push_back(_client.serverKickUserEvent.connect(reportKick));
}

void ServerLink::init(std::function<void()> start) {
    logout();
    // Set after logout() and kept by later ones; a return after a loss doesn't run it again.
    _start = std::move(start);
    platform::PageBridge* page = platform::current().page();
    if (page && Config::PLATFORM == Config::FACEBOOK) {
        // On this path the connection waits until the page calls back, which onFacebookInit()
        // handles.
        _pageCallback = page->addCallback("facebook_init", [this](const auto&) { onFacebookInit(); });
        page->call("creationComplete", {});
    } else {
        connectToServer();
    }
}

void ServerLink::logout() {
    // Closing emits nothing, so no mark is needed to tell this end from a loss, and none can go stale.
    _client.close();
    _refreshing = false;
    _pageCallback.reset();
    _timer.reset();
    _reconnectInterval.reset();
}

void ServerLink::onFacebookInit() {
    const auto answer = platform::current().page()->call("getSession", {});
    const auto loginData = engine::Json::parse(answer.value_or(""));
    // Without a session object no connection begins. The callback stays registered, so a later
    // call from the page can try again.
    if (!loginData || !loginData->isObject()) return;
    AppShell::accessToken = (*loginData)["accessToken"].asText();
    connectToServer();
}

void ServerLink::connectToServer() {
    _reconnectInterval.reset();
    // Pings left unanswered on the old link must not count against the new one.
    _pingCount = 0;
    _connectingTicks = 0;
    _timer = engine::every(TICK_PERIOD, [this] { onTimer(); });
    _client.connect();
}

void ServerLink::onTimer() {
    if (_client.isConnected()) {
        tick();
    } else if (_client.isConnecting()) {
        // True at ticks 10, 20, 30 and so on, so a later attempt that hangs is given up too. The
        // count runs on across attempts until connectToServer() clears it.
        if (++_connectingTicks % MAX_CONNECTING_TICKS == 0) _client.abandonAttempt();
    } else if (AppShell::created) {
        // The link was lost during start-up, which has reached the lobby all the same.
        reconnect();
    }
}

void ServerLink::tick() {
    if (!AppShell::created || !_client.isConnected()) return;
    // Until the program has started no pings go out, but `ticked` is still emitted.
    if (!AppShell::started) {
        _pingCount = 0;
    } else if (_pingCount >= MAX_UNANSWERED_PINGS) {
        // Ten ticks raise the count from 0 to 10, and the eleventh ends up here if no answer has
        // set it back. Ticks that ServerController asks for count too. Closing emits nothing, so
        // the loss is reported by hand.
        _client.close();
        onConnectionClosed();
        return;
    } else {
        ++_pingCount;
        _client.send(net::PingRequest{});
    }
    ticked.emit();
}

void ServerLink::onConnectionResponse(const net::ConnectionResponse& response) {
    if (!response.successful) {
        fail(response.error);
    } else if (_refreshing) {
        _client.resume(makeLoginObject());
    } else {
        _client.login(makeLoginObject());
    }
}

void ServerLink::onLoginResponse(const net::LoginResponse& response) {
    if (!response.successful) {
        fail(loginErrorKey(response));
    } else if (std::exchange(_refreshing, false)) {
        resumed.emit();
    } else {
        _start();
    }
}

void ServerLink::onConnectionClosed() {
    // Emitted first, so that ServerController has recorded the rooms and removed the overlay
    // before the banner opens.
    lost.emit();
    if (_refreshing) {
        // The attempt to come back had a link but no login, and fails like one that cannot connect.
        fail("ConnectionLost");
    } else if (AppShell::created) {
        reconnect();
    } else {
        // The timer keeps running here, and onTimer() reconnects once the screens exist.
        AppShell::main().showError("ConnectionLost");
    }
}

void ServerLink::reconnect() {
    // Stops onTimer() from calling reconnect() again during the two-second wait; connectToServer()
    // starts a new timer.
    _timer.reset();
    _refreshing = true;
    _reconnectInterval = engine::after(RECONNECT_DELAY, [this] { connectToServer(); });
    popupManager().openPopup(ReconnectArgs{.connected = false});
}

void ServerLink::fail(const std::string& errorKey) {
    // Saved because logout() clears the flag.
    const bool wasRefreshing = _refreshing;
    // A server that hangs up after refusing the login must not set off another attempt.
    logout();
    if (wasRefreshing) {
        popupManager().openPopupOrUpdate(ReconnectArgs{.connected = true});
        // The close button logs out too: without a link there is nothing else left to do.
        popupManager().warn("ConnectionLost", AppShell::logout, AppShell::logout);
        root().removeLoading();
    }
    AppShell::main().showError(errorKey);
}

}  // namespace game
