#pragma once

#include "game/app/Singleton.h"

namespace game {

/// The leaderboard of win percentages.
// SEAM
class GameCenterHelper : public Singleton<GameCenterHelper> {
public:
    void submitScore(int /*score*/) {}

private:
    friend Singleton;
    GameCenterHelper() = default;
};

}  // namespace game
