#pragma once

#include "standin/Options.h"
#include "standin/contests/Calls.h"
#include "standin/contests/Challenges.h"
#include "standin/contests/Tournaments.h"
#include "standin/server/Accounts.h"
#include "standin/server/Catalog.h"
#include "standin/server/Chance.h"
#include "standin/server/Gateway.h"
#include "standin/server/Lobby.h"
#include "standin/server/Market.h"
#include "standin/server/Scheduler.h"
#include "standin/server/Social.h"
#include "standin/table/Tables.h"

namespace standin {

/// The game server's departments, through which they reach one another. While it is being made, each may use
/// those above it.
struct World {
    explicit World(Options initial) : options(std::move(initial)), chance(options.seed) {}

    Options options;
    Chance chance;
    Scheduler scheduler;
    const Catalog catalog;

    Gateway gateway{*this};
    Accounts accounts{*this};
    Market market{*this};
    Social social{*this};
    Tables tables{*this};
    Lobby lobby{*this};
    Calls calls{*this};
    Challenges challenges{*this};
    Tournaments tournaments{*this};
};

}  // namespace standin
