#pragma once

#include "game/human/Player.h"

namespace game {

/// The other player at the table.
class OpponentPlayer : public Player {
public:
    /// Sits opposite `mySeat`.
    OpponentPlayer(const PlayerRecord& record, int mySeat) : Player(record) { setIndex(mySeat == 0 ? 1 : 0); }
};

}  // namespace game
