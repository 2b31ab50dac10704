#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/popup/PopupArgs.h"
#include "support/Driver.h"

/// The means that the figures share: the client in a few familiar places, and ways to time its frames.
namespace bench {

/// What the client waits for on purpose between the guest button and the lobby.
inline constexpr double FIXED_TIMERS_MS = 400;

/// The CPU time that this thread has used, in milliseconds.
double threadMilliseconds();
double median(std::vector<double> values);

/// Lets one frame's worth of time pass on the virtual clock, with the frame itself and nothing else: the
/// stand-in's ticks stay where they are. Answers whether the frame was drawn.
bool runFrame(support::Driver& client);

/// A new client, logged in as a guest, in the lobby once it has settled.
void enterLobby(support::Driver& client, support::ClientSetup setup = {});
/// From the lobby to a classic game against a sparring player who waits for ever, with the player to roll.
void sitDown(support::Driver& client);
/// The player's own roll, played out until the dice rest.
void roll(support::Driver& client, int first, int second);
/// Opens the market on a tab and lets it fill.
void openMarket(support::Driver& client, game::MarketTab tab = game::MarketTab::AVATAR_TYPE);
/// Opens the classic zone's list with so many waiting tables in it.
void openTableList(support::Driver& client, int tables);

}  // namespace bench
