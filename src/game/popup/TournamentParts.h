#pragma once

#include <string>
#include <string_view>

#include "game/data/Tables.h"
#include "game/human/PlayerRecord.h"

// What the tournament dialogs and the calls share.
namespace game {

class View;

/// Asks for a place in the tournament, unless the player can't pay its fee and is told so.
void enterTournament(const TournamentInfo& tournament);
/// The fee's amount, in whichever currency it is paid.
std::string feeText(const TournamentInfo& tournament);
/// The name of the tournament with this id, or just "Tournament" for an unknown one.
std::string tournamentTitle(int id);

/// Shows one of a view's two currency pictures.
void showCurrency(View& view, bool zuz, std::string_view goldImage = "Tournament_Gold_Small",
                  std::string_view zuzImage = "Tournament_Zuz_Small");

/// The decoded name of a player whose id is not told; "Guest" when there is none.
std::string contestantName(const PlayerSummary& player);
/// As much of a name as a pairing or a podium has room for.
std::string cutName(std::string_view name);

}  // namespace game
