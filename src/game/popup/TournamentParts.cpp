/*
 * Holds the small rules that the tournament views share: paying the fee, showing its currency, and
 * naming tournaments and players.
 */
#include "game/popup/TournamentParts.h"

#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/human/Funds.h"
#include "game/human/Players.h"
#include "game/ui/View.h"
#include "platform/Utf8.h"

namespace game {
namespace {
constexpr size_t NAME_LENGTH = 14;
}

void enterTournament(const TournamentInfo& tournament) {
    // A fee of 0 skips its check, so a free tournament goes straight to the request. Gold is
    // checked first, and a failure there returns before zuz is looked at.
    if (tournament.gold > 0 && !requireGold(tournament.gold)) return;
    if (tournament.zuz > 0 && !requireZuz(tournament.zuz)) return;
    MessageFactory::prepareAndSend(MessageFactory::JOIN_TOURNAMENT, tournament.id);
}

std::string feeText(const TournamentInfo& tournament) {
    return std::to_string(tournament.paysInZuz() ? tournament.zuz : tournament.gold);
}

std::string tournamentTitle(int id) {
    return tables::tournament(id) ? Language::getTournamentName(id) : Language::getText("tournament");
}

void showCurrency(View& view, bool zuz, std::string_view goldImage, std::string_view zuzImage) {
    view.image(goldImage).setVisible(!zuz);
    view.image(zuzImage).setVisible(zuz);
}

std::string contestantName(const PlayerSummary& player) {
    // The test is on the name as received, before decoding.
    return player.name.empty() ? Language::getText("guest") : decodedName(player.name);
}

std::string cutName(std::string_view name) {
    return std::string(platform::utf8::prefix(name, NAME_LENGTH));
}

}  // namespace game
