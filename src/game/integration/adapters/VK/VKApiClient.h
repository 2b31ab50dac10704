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

    /// A call that VK finds too hasty is sent again after a pause, up to `REPEAT_LIMIT` times.
    static constexpr int REPEAT_LIMIT = 20;

    /// The result is the reply's "response". A call that VK finds too hasty is repeated until the limit; past
    /// it, and on any other error, the error is logged in the page and there is no result. Once `wanted` says
    /// no, the call ends quietly: it is not repeated and nothing is heard of it.
    void call(const std::string& method, platform::Fields parameters, Outcome<engine::Json> outcome,
              StillWanted wanted = {});

private:
    struct Call {
        platform::HttpRequest request;
        Outcome<engine::Json> outcome;
        StillWanted wanted;
        int repeats = 0;

        bool awaited() const { return !wanted || wanted(); }
    };

    void send(Call call);

    Session _session;
    RestClient _rest;
};

}  // namespace game
