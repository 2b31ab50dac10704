#pragma once

#include <string>

#include "game/popup/PopupArgs.h"

namespace game {

/// Who a key of a pairing stands for.
struct Contestant {
    bool isVacant = true;  ///< The place is not filled yet.
    PlayerSummary player;

    /// A key that the answer's players lack is a player without a name or a picture.
    static Contestant of(const MyTournamentArgs& tournament, const std::string& key) {
        if (key == "-1") return {};
        const auto found = tournament.players.find(key);
        return {false, found == tournament.players.end() ? PlayerSummary{} : found->second};
    }
};

}  // namespace game
