#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/Frames.h"
#include "support/FakePlatform.h"

namespace support {

/// Sits on the game link in front of the stand-in. It notes every request, and passes each on unless the script
/// has claimed it; and it can say anything to the client. Make it after the `LocalWorld`.
class ScriptedPeer {
public:
    using Handler = std::function<void(const net::TypedMap& payload)>;

    explicit ScriptedPeer(FakePlatform& platform);

    /// From now on the stand-in hears nothing: pings are answered, claimed actions go to their handlers, and
    /// everything else waits for `send`.
    void takeOver() { _alone = true; }
    /// Claims the plug-in requests of an action; without a handler they stay unanswered.
    void claim(const std::string& action, Handler handler = {}) { _handlers[action] = std::move(handler); }
    /// Sees every request first, and claims it by answering true.
    void intercept(std::function<bool(const net::Request&)> interceptor) { _interceptor = std::move(interceptor); }

    /// Delivers a frame or a plug-in message on the newest link, and lets the client act on it.
    void send(const net::Event& event);
    void send(const net::TypedMap& payload) { send(net::PluginMessageEvent{payload}); }

    /// The payloads of the action's plug-in requests so far.
    std::vector<net::TypedMap> received(std::string_view action) const;
    /// The requests of one kind so far: `received<net::JoinGameRequest>()`.
    template <typename Request>
    std::vector<Request> received() const {
        std::vector<Request> found;
        for (const net::Request& request : _requests) {
            if (const auto* typed = std::get_if<Request>(&request)) found.push_back(*typed);
        }
        return found;
    }
    /// The same, and forgets them.
    template <typename Request>
    std::vector<Request> take() {
        std::vector<Request> found = received<Request>();
        std::erase_if(_requests, [](const net::Request& request) { return std::holds_alternative<Request>(request); });
        return found;
    }
    void forgetReceived() { _requests.clear(); }

private:
    void listenOn(FakeLink& link);
    /// Answers whether the script has dealt with the request.
    bool handle(const net::Request& request);

    FakePlatform& _platform;
    bool _alone = false;
    bool _handling = false;
    std::function<bool(const net::Request&)> _interceptor;
    std::map<std::string, Handler> _handlers;
    std::vector<net::Request> _requests;
};

}  // namespace support
