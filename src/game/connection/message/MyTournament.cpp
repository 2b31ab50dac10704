/*
 * Decodes a tournament's state and then either shows it in a dialog or keeps just its prizes.
 * `parse` has to run before `apply`, because it fills both the arguments and the flag that `apply`
 * branches on. The unasked branch writes the static `TournamentMoneys`, which outlives the message
 * object.
 */
#include "game/connection/message/MyTournament.h"

#include "game/app/Singleton.h"
#include "game/connection/message/Readers.h"
#include "game/data/Tables.h"
#include "game/popup/PopupManager.h"

namespace game::message {
namespace {

MyTournamentArgs::Pairing readPairing(const net::TypedMap& map) {
    return {map.getString("fID"), map.getString("sID")};
}

}  // namespace

void MyTournament::parse(const net::TypedMap& payload) {
    const std::vector<net::TypedMap>& players = payload.getTypedMapArray("players");
    // Assigning a whole new value also empties `players`, so a second payload leaves no entries of
    // the first behind. The count is of rows: two rows with the same "pName" count twice but share
    // one entry.
    _args = {.tournamentID = payload.getInteger("tournamentID"),
             .stage = payload.getInteger("stage"),
             .pairings = readRows(payload, "list", readPairing),
             .remainingTime = payload.getInteger("remainingTime"),
             .prizes = {payload.getInteger("firstMoney"), payload.getInteger("secondMoney"),
                        payload.getInteger("thirdMoney")},
             .playerCount = static_cast<int>(players.size())};
    for (const net::TypedMap& player : players) {
        _args.players[player.getString("pName")] = {.name = player.getString("name"),
                                                    .image = player.getString("image"),
                                                    .userType = static_cast<UserType>(player.getInteger("clientType"))};
    }
    _isRequested = payload.getBoolean("isRequested");
}

void MyTournament::apply() {
    if (_isRequested) {
        popupManager().openPopupOrUpdate(_args);
        return;
    }
    // While prizes are held, their reset is already registered, so further messages add no second
    // handler.
    if (!TournamentMoneys) atShutdown([] { TournamentMoneys.reset(); });
    const TournamentInfo* tournament = tables::tournament(_args.tournamentID);
    // An id without a row falls back to "gold".
    TournamentMoneys = Moneys{_args.prizes, tournament && tournament->paysInZuz() ? "zuz" : "gold"};
}

}  // namespace game::message
