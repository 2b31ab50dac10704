#pragma once

#include <string>

namespace game {

/// A server zone that the lobby can enter, with the limits of the tables created in it.
struct Zone {
    /// A zone that the zones table lacks has limits of 0.
    Zone(std::string name, std::string variantName);

    std::string zoneName;
    std::string variant;
    int minBet = 0;
    int maxBet = 0;
    int minTime = 0;
    int maxTime = 0;
};

}  // namespace game
