#pragma once

#include <string>
#include <vector>

namespace game {

/// The account behind a player, as the server sends it under "userType". Other values can arrive.
enum UserType : int { NO_USER, FB_USER, GUEST_USER, VK_USER, OD_USER, MY_USER, VANT_USER };

struct InventoryEntry {
    int itemId = 0;
    bool used = false;
    std::string category;  ///< "board", "bck" or "avatar".
};
using Inventory = std::vector<InventoryEntry>;

struct Achievement {
    int id = 0;
    int count = 0;
};

/// How often a player finished first, second and third, and how many tournaments they played.
struct TournamentStanding {
    int tour1 = 0;
    int tour2 = 0;
    int tour3 = 0;
    int tourTotal = 0;
};

/// What the server tells of any player in any list. A message that lacks a field leaves it at its default.
struct PlayerSummary {
    int pid = 0;
    std::string fbid;  ///< The id at the player's network, whichever that is.
    std::string name;  ///< As sent: still percent-encoded.
    std::string image;
    UserType userType = NO_USER;
    int money = 0;
    int xp = 0;
    int level = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    TournamentStanding standing;
};

/// The full record of the signed-in player or the opponent.
struct PlayerRecord : PlayerSummary {
    int zuz = 0;
    std::vector<Achievement> achievements;
    Inventory inventory;
    int tournamentID = -1;
};

}  // namespace game
