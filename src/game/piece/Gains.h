#pragma once

#include "game/popup/PopupArgs.h"

/// What the server pays at the end of a game, for showing it beforehand and afterwards.
namespace game::gains {

constexpr int LOSS_EXPERIENCE = 2;

constexpr long long gold(int stake, WinType win) {
    return win == SINGLE_GAME ? 3LL * stake / 2 : 2LL * stake;
}

constexpr long long experience(WinType win) {
    return 10LL * win;
}

}  // namespace game::gains
