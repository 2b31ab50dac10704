#pragma once

#include <string>
#include <string_view>

#include "support/Driver.h"
#include "support/TablePlayer.h"

/// Short ways to a given moment of a game against one of the stand-in's sparring players.
namespace support::seating {

/// Sits the logged-in player down at a table where a sparring player waits, and waits for the game to start.
void sitDown(Driver& client, standin::Variant variant = standin::Variant::CLASSIC, int stake = 150, int seconds = 60);

/// The sparring players think for ever from now on.
void freezeOpponent(Driver& client);

/// Replaces the position. In `state` the player is seat 0, and checkers that it leaves out are borne off.
void setPosition(Driver& client, std::string_view state, bool myTurn = true);

/// Has the player roll these dice, and lets them come to rest.
void roll(Driver& client, int first, int second);

/// Has the opponent send a plug-in request.
void opponentSends(Driver& client, const net::TypedMap& request);

net::TypedMap action(const std::string& name);

}  // namespace support::seating
