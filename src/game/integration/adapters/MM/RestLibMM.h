#pragma once

#include "game/integration/core/RestClient.h"

namespace game {

/// Signed calls of Mail.ru's REST API. Their `parameters` hold the "method" and its own parameters.
class RestLibMM {
public:
    struct Session {
        std::string address;
        std::string appId;
        std::string sessionKey;
        std::string userId;
        std::string privateKey;
    };

    explicit RestLibMM(Session session) : _session(std::move(session)) {}

    void CallMethod(platform::Fields parameters, Outcome<engine::Json> outcome);
    /// The same with a PNG file.
    void upload(platform::Fields parameters, platform::Bytes picture, Outcome<engine::Json> outcome);

private:
    platform::Fields withSignature(platform::Fields parameters) const;

    Session _session;
    RestClient _rest{"error"};
};

}  // namespace game
