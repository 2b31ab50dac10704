#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Handle.h"

namespace platform {

/// The device's Facebook sign-in. Any call may throw.
class FacebookSignIn {
public:
    virtual ~FacebookSignIn() = default;

    virtual void setUp(std::string_view applicationId) = 0;
    /// The token of an existing sign-in.
    virtual std::optional<std::string> accessToken() const = 0;
    /// Asks the player for the comma-separated permissions. `done` runs later: with the token, or with nothing
    /// when the player cancels or the sign-in fails.
    virtual Handle signIn(std::string_view permissions, std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace platform
