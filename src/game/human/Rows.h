#pragma once

#include <string>

#include "game/human/PlayerRecord.h"

// The rows of the lists that the server sends.

namespace game {

struct FriendRow : PlayerSummary {
    /// A friend who does not play yet can only be invited.
    bool isPlayer() const { return pid != 0; }
};

struct FeedRow : PlayerSummary {
    int feedType = 0;
    std::string parameters;  ///< Escaped values, separated by "|".
};

struct OnlinePlayerRow : PlayerSummary {
    int status = -1;  ///< The id of the table at which the player can be joined; negative for none.
};

/// One table of a zone's list.
struct TableRow {
    struct Seat {
        std::string name;  ///< Still percent-encoded.
        std::string socialId;
        UserType userType = NO_USER;
        int level = -1;  ///< -1: nobody sits here.
        std::string image;

        bool taken() const { return level != -1; }
    };

    int id = 0;
    int money = 0;  ///< Stake and turn time are told for an open table only.
    int time = 0;
    Seat first;
    Seat second;
};

struct TournamentRow {
    int id = 0;
    int timeLeft = 0;
    int participantCount = 0;
};

struct Prize {
    int gold = 0;
    int zuz = 0;

    bool isZuz() const { return gold == 0; }
    int amount() const { return isZuz() ? zuz : gold; }
};

}  // namespace game
