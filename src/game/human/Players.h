#pragma once

#include <string>
#include <string_view>

#include "game/popup/PopupArgs.h"

// How any player is presented, wherever they appear.
namespace game {

class Player;

/// A name of the server's lists: percent-escapes undone, every "+" a blank.
std::string decodedName(std::string_view sent);
/// A name of a record or of a message text: percent-escapes undone, the first "+" a blank.
std::string decodedRecordName(std::string_view sent);
/// "Guest_57", in the current language.
std::string guestName(int pid);
/// The decoded name, or the guest name when there is none.
std::string displayName(const PlayerSummary& player);
/// The name itself up to `longest` characters; of a longer one the first word, cut to that length.
std::string shortName(std::string_view name, size_t longest = 14);

/// The share of games won, in whole per cent; 0 without games.
int winRatio(int gamesWon, int gamesPlayed);

/// What opens the player's card: `popupManager().openPopup(profileOf(row))`.
ProfileArgs profileOf(const PlayerSummary& player);
ProfileArgs profileOf(const Player& player);

}  // namespace game
