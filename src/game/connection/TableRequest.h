#pragma once

#include <string>

#include "net/Requests.h"

namespace game {

/// The server's name for this game, which is also that of a game room's plug-in.
inline constexpr const char* pluginName = "Backgammon";

/// The table that the player asks for.
struct TableRequest {
    std::string zoneName;
    std::string gameType;  ///< The variant.
    int money = 0;
    int time = 0;
    int tournamentID = -1;
    bool inPartnerRoom = false;  ///< Such a table has the partner's board and background, not the player's.

    /// The game details object, with the signed-in player in the first seat.
    net::TypedMap getGameDetail() const;
    /// For a listed table: any that matches, or with `createOnly` a new one.
    net::QuickJoinRequest publicTable(bool createOnly) const;
    /// For a new table that only its invited opponent finds.
    net::QuickJoinRequest hiddenTable() const;
};

/// The zones that the client chooses itself; the OK edition has its own.
std::string quickGameZone(std::string_view gameType);
std::string tournamentZone();
std::string challengeZone();

}  // namespace game
