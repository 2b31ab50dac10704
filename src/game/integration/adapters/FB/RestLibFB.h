#pragma once

#include "game/integration/core/RestClient.h"

namespace game {

/// Requests to Facebook's Graph API in one user's name.
class RestLibFB {
public:
    explicit RestLibFB(std::string accessToken) : _accessToken(std::move(accessToken)) {}

    /// The whole address of a request.
    static std::string addressOf(std::string_view path, const std::string& accessToken, platform::Fields parameters);

    void CallMethod(std::string_view path, Outcome<engine::Json> outcome, platform::Fields parameters = {});

private:
    std::string _accessToken;
    RestClient _rest{"error"};
};

}  // namespace game
