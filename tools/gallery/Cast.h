#pragma once

#include <vector>

#include "game/human/PlayerRecord.h"
#include "support/Driver.h"

// Believable players for the scenes, with long names in all four scripts.
namespace gallery {

/// Logs in as a seasoned player with a long name, a picture and a full purse, and lets the lobby fill.
void enterLobby(support::Driver& client);

/// Any number gives a player, always the same one.
game::PlayerSummary player(int number);
std::vector<game::PlayerSummary> players(int count);

}  // namespace gallery
