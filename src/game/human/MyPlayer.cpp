/*
 * Stores records through Player, then refreshes the views from the stored state, so storing must
 * come first.
 */
#include "game/human/MyPlayer.h"

#include "game/app/Game.h"
#include "game/popup/PopupManager.h"

namespace game {

MyPlayer::MyPlayer(const PlayerRecord& record) : Player(record) {
    updateViews();
}

void MyPlayer::update(const PlayerRecord& record) {
    // Must run before Player::update, while level() is still the old one.
    if (record.level != level() && level() != 0) popupManager().openPopup(LevelUpArgs{record.level});
    Player::update(record);
    updateViews();
}

void MyPlayer::updateViews() const {
    popupManager().updateMarket(record());
    root().updateBackground(getMyBackground());
    root().updateAvatar(getMyAvatar());
    root().updateTournament(tournamentID() != -1);
}

}  // namespace game
