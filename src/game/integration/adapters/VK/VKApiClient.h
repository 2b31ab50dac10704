#pragma once

#include "game/integration/core/RestClient.h"

namespace game {

/// Signed calls of VK's web API.
class VKApiClient {
public:
    struct Session {
        std::string address;
        std::string apiId;
        std::string viewerId;
        std::string sid;
        std::string secret;
    };

    explicit VKApiClient(Session session) : _session(std::move(session)) {}

    /// The result is the reply's "response". A call that VK finds too hasty is repeated until it is taken; any
    /// other error is logged in the page.
    void call(const std::string& method, platform::Fields parameters, Outcome<engine::Json> outcome);

private:
    void send(const platform::HttpRequest& request, const Outcome<engine::Json>& outcome);

    Session _session;
    RestClient _rest;
};

}  // namespace game
