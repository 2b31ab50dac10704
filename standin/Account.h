#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

namespace standin {

enum UserType { FB_USER = 1, GUEST_USER, VK_USER, OD_USER, MY_USER, VANT_USER };

constexpr int UNKNOWN = -1;
constexpr int FEMALE = 0;
constexpr int MALE = 1;

/// Who a player is at the player's network.
struct Identity {
    int userType = GUEST_USER;
    std::string networkId;
    std::string name;  ///< Percent-encoded, as it travels.
    std::string image;
    int gender = UNKNOWN;
    int age = UNKNOWN;
};

struct OwnedItem {
    int id = 0;
    bool used = false;
    std::string category;  ///< "board", "bck" or "avatar".
};

/// What the server keeps of a player.
struct Account {
    int pid = 0;
    Identity identity;
    bool sparring = false;

    int gold = 0;
    int zuz = 0;
    int xp = 0;
    int level = 1;
    int gamesPlayed = 0;
    int gamesWon = 0;
    std::vector<OwnedItem> inventory;
    std::set<int> friends;

    int tournamentId = -1;
    int tournamentsPlayed = 0;
    std::array<int, 3> podiums{};  ///< First, second and third places.
};

}  // namespace standin
