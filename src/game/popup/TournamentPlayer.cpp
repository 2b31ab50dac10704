/*
 * Ties one place of the podium to the holders in a dialog whose names end in its number. The
 * constructor looks them up once and update only changes their content, through plain pointers, so
 * the dialog has to outlive this object.
 */
#include "game/popup/TournamentPlayer.h"

#include "game/human/Players.h"
#include "game/popup/TournamentParts.h"

namespace game {

TournamentPlayer::TournamentPlayer(View& dialog, int place) {
    const std::string number = std::to_string(place);
    const bool won = place == 1;
    dialog.text("Degree_Holder_" + number, number, {.size = won ? 26.0F : 20.0F, .color = engine::BLACK});
    _picture = &dialog.picture("Image_Holder_" + number);
    _name = &dialog.text("Name_Holder_" + number, "", {.size = 16, .oneLine = true});
    _amount = &dialog.text("Money_Holder_" + number, "",
                           {.size = won ? 16.0F : 14.0F, .color = engine::BLACK, .oneLine = true});
    // No underscore stands before the number here: place 2 uses "Tournament_Money2", but
    // "Money_Holder_2".
    _currency = &dialog.group("Tournament_Money" + number);
}

void TournamentPlayer::update(const PlayerSummary& player, Prize prize) {
    _picture->show(player, true);
    _name->setText(cutName(displayName(player)));
    _amount->setText(std::to_string(prize.amount()));
    showCurrency(*_currency, prize.isZuz());
}

}  // namespace game
