#pragma once

#include <string_view>

#include "game/app/Singleton.h"

namespace platform {
class GameCenter;
}

namespace game {

/// The leaderboard of iOS, to which the player is signed in on first use. Elsewhere, and on any failure, nothing
/// happens.
class GameCenterHelper : public Singleton<GameCenterHelper> {
public:
    static constexpr std::string_view gameLeaderboard = "grp.com.pelnarlabs.leaderboard.winperc";

    /// Dropped while the player is not signed in.
    void submitScore(int score);

private:
    friend Singleton;
    GameCenterHelper();

    platform::GameCenter* _service;
};

}  // namespace game
