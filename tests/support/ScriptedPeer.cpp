#include "support/ScriptedPeer.h"

namespace support {

ScriptedPeer::ScriptedPeer(FakePlatform& platform) : _platform(platform) {
    // The old accept is captured before it is replaced, and runs first, since listenOn wraps the
    // receiver found on the link. The callbacks hold this, so the peer must outlive them.
    platform.network().accept = [this, standIn = platform.network().accept](FakeLink& link) {
        if (!standIn(link)) return false;
        listenOn(link);
        return true;
    };
}

void ScriptedPeer::listenOn(FakeLink& link) {
    // Each link has its own decoder, which lives as long as the callback and so keeps its state
    // from one call to the next.
    link.received = [this, passOn = link.received, decoder = net::RequestDecoder()](std::string_view bytes) mutable {
        decoder.append(bytes);
        while (const auto request = decoder.next()) {
            _requests.push_back(*request);
            _handling = true;
            const bool handled = handle(*request);
            _handling = false;
            if (!handled) passOn(net::encode(*request));
        }
    };
}

bool ScriptedPeer::handle(const net::Request& request) {
    if (_interceptor && _interceptor(request)) return true;
    if (const auto* plugin = std::get_if<net::PluginRequest>(&request)) {
        if (const auto claimed = _handlers.find(plugin->payload.getString("action")); claimed != _handlers.end()) {
            // Calls a copy, so a handler may claim its own action anew while it runs.
            if (const Handler handler = claimed->second) handler(plugin->payload);
            return true;
        }
    }
    if (_alone && std::holds_alternative<net::PingRequest>(request)) send(net::PingResponse{});
    return _alone;
}

void ScriptedPeer::send(const net::Event& event) {
    _platform.network().lastLink().send(net::encode(event));
    // A handler already runs inside the frame loop, which delivers next.
    if (!_handling) _platform.settle();
}

std::vector<net::TypedMap> ScriptedPeer::received(std::string_view action) const {
    std::vector<net::TypedMap> payloads;
    for (net::PluginRequest& request : received<net::PluginRequest>()) {
        if (request.payload.getString("action") == action) payloads.push_back(std::move(request.payload));
    }
    return payloads;
}

}  // namespace support
