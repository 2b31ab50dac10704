/*
 * Builds a list row from a copied pattern, then refills the same picture and text fields on every
 * update. The tap handler reads the stored participant when it runs, so it opens the profile of
 * whoever the row showed last.
 */
#include "game/popup/TournamentPerson.h"

#include "game/human/Players.h"
#include "game/popup/PopupManager.h"

namespace game {

TournamentPerson::TournamentPerson(const View& pattern) {
    // The holders below are looked up by name, so the pattern's content has to be copied in first.
    copyFrom(pattern);
    _picture = &picture("Image_Holder");
    _name = &text("Name_Holder", "", {.size = 18, .color = INK, .align = engine::HAlign::LEFT});
    const TextLook figure{.size = 18, .color = INK, .oneLine = true};
    _level = &text("Level_Holder", "", figure);
    _money = &text("Money_Holder", "", figure);
    _wins = &text("Win_Holder", "", figure);

    setHandCursor(true);
    // On the tap rather than the press, which also begins every drag of the list.
    hold(onTap([this] { popupManager().openPopup(profileOf(_participant)); }));
}

void TournamentPerson::update(const PlayerSummary& participant) {
    _participant = participant;
    _picture->show(participant);
    _name->setText(displayName(participant));
    _level->setText(std::to_string(participant.level));
    _money->setText(std::to_string(participant.money));
    _wins->setText(std::to_string(winRatio(participant.gamesWon, participant.gamesPlayed)));
}

}  // namespace game
