#pragma once

#include <functional>
#include <vector>

#include "net/Client.h"

namespace game {

/// Keeps the player logged in: connects, logs in, pings, and after a loss shows the reconnect banner and makes
/// one attempt to come back. What happens in rooms is ServerController's.
class ServerLink {
public:
    ServerLink();

    /// Begins a fresh login; `start` runs when it has succeeded.
    void init(std::function<void()> start);
    void logout();

    /// Pings, and emits `ticked`, if the screens exist and the link is up. Runs once a second by itself.
    void tick();

    net::Client& client() { return _client; }

    /// The link went down unexpectedly, and with it every room and pending request.
    platform::Signal<> lost;
    /// Logged in again after a loss. The banner is still up.
    platform::Signal<> resumed;
    platform::Signal<> ticked;

private:
    void onFacebookInit();
    void connectToServer();
    void onTimer();
    void onConnectionResponse(const net::ConnectionResponse& response);
    void onLoginResponse(const net::LoginResponse& response);
    void onConnectionClosed();
    void reconnect();
    void fail(const std::string& errorKey);

    net::Client _client;
    std::function<void()> _start;
    bool _refreshing = false;  ///< Between a loss and the answer to the next login.
    int _pingCount = 0;        ///< Pings since the last answer.
    int _connectingTicks = 0;

    std::vector<platform::Handle> _listeners;
    platform::Handle _pageCallback;
    platform::Handle _timer;
    platform::Handle _reconnectInterval;
};

}  // namespace game
