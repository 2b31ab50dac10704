#pragma once

#include "game/integration/core/RestClient.h"

namespace game {

/// Signed calls of OK's REST API.
class RestLibOK {
public:
    struct Session {
        std::string address;
        std::string applicationKey;
        std::string sessionKey;
        std::string secret;
    };

    explicit RestLibOK(Session session) : _session(std::move(session)) {}

    /// `parameters` hold the "method" and its own parameters.
    void CallMethod(platform::Fields parameters, Outcome<engine::Json> outcome);

    /// The signature that the user is asked to confirm for a call with these parameters.
    std::string signatureFor(const platform::Fields& parameters) const;
    /// Makes that call, with the `resig` that the confirmation gave. The reply is not read.
    void callConfirmed(const platform::Fields& parameters, const std::string& resig);

private:
    platform::Fields withSession(const platform::Fields& parameters) const;

    Session _session;
    RestClient _rest{"error_code"};
};

}  // namespace game
