#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace standin {

using platform::Milliseconds;

/// The web host that the settings of a build name for the stand-in.
inline constexpr std::string_view BUILT_WEB_HOST = "127.0.0.1:9900";

/// How a stand-in behaves. The defaults are those of the program.
struct Options {
    std::uint32_t seed = 1;

    /// Served under /content/ and under /. Nothing is served for an empty name.
    std::string contentFolder;
    std::string siteFolder;
    /// How clients reach the web host; the players' picture addresses begin with it, and the site's settings name it.
    std::string webAddress = "http://" + std::string(BUILT_WEB_HOST);

    /// Off: nobody but the people who log in is online, at a table, in the news or in a tournament.
    bool sparringPlayers = true;
    bool dailyBonus = true;
    /// Offers an advert. A client that is offered one shows it after every game, so it takes asking for.
    bool advert = false;
    /// How many tables the sparring players keep open in each lobby zone, waiting for an opponent.
    int openTables = 4;
    int startGold = 15'000;
    int startZuz = 150;

    /// How long a seat or a request waits for a person before a sparring player steps in.
    Milliseconds sparringDelay = 4'000;
    /// The average pause before each roll and each move of a sparring player.
    Milliseconds sparringPace = 1'100;
    /// How long a seat is kept for a player whose link has dropped.
    Milliseconds rejoinTime = 45'000;
    /// How long a call to a challenge or tournament table stands.
    Milliseconds callTime = 60'000;
    /// How many play in a tournament: 4, 8 or 16. Reserves make up a field that the sparring players can't fill.
    int tournamentPlaces = 8;
    /// From the first person's entry to the start of a tournament, at most.
    Milliseconds tournamentDelay = 20'000;
    /// The pause between two rounds of a tournament.
    Milliseconds roundDelay = 7'000;
};

}  // namespace standin
