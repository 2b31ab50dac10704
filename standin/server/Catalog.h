#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/rules/Position.h"

namespace standin {

/// The server's reading of the data tables that the client carries too.
struct Catalog {
    struct Level {
        int nextAt = 0;  ///< The experience at which the next level begins,
        int reward = 0;  ///< and the gold for getting there.
    };
    struct Zone {
        int minBet = 0;
        int maxBet = 0;
        int minTime = 0;
        int maxTime = 0;
    };
    struct Item {
        std::string category;  ///< As in an inventory; empty for a gold pack.
        int price = 0;         ///< In Zuz.
        int gold = 0;
    };
    struct Tournament {
        Variant variant = Variant::CLASSIC;
        int goldFee = 0;
        int zuzFee = 0;
        int turnSeconds = 0;
    };

    Catalog();

    int levelAt(int xp) const;
    /// The least experience of a player of this level.
    int xpFor(int level) const;

    std::vector<Level> levels;  ///< From level 1 on.
    std::map<std::string, Zone> zones;
    std::map<int, Item> items;
    std::map<int, int> giftPrices;
    std::map<int, Tournament> tournaments;
};

}  // namespace standin
