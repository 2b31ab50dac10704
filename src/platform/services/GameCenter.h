#pragma once

#include <string_view>

namespace platform {

/// Apple's leaderboards. Any call may throw.
class GameCenter {
public:
    virtual ~GameCenter() = default;

    virtual void init() = 0;
    /// Begins the local player's sign-in; `isAuthenticated` tells later how it went.
    virtual void authenticate() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void reportScore(int score, std::string_view leaderboardId) = 0;
};

}  // namespace platform
