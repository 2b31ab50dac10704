/*
 * Makes a row from the pattern's art and shows one player in it until update() brings another. The
 * handlers read _row when pressed, so a row that is used again acts for the player it shows then.
 */
#include "game/popup/OnlinePlayer.h"

#include "game/connection/ServerController.h"
#include "game/human/Players.h"
#include "game/popup/PopupManager.h"

namespace game {
namespace {
constexpr size_t NAME_LENGTH = 12;
}

OnlinePlayer::OnlinePlayer(const View& pattern, std::function<void()> closeDialog) {
    copyFrom(pattern);
    const TextLook look{.color = engine::BLACK, .align = engine::HAlign::LEFT, .oneLine = true};
    _name = &text("Name_Holder", "", look);
    _level = &text("Level_Holder", "", look);
    _money = &text("Money_Holder", "", look);

    _playButton = &button("Play_Button", "play", [this, closeDialog] {
        closeDialog();
        ServerController::getInstance().quickJoinByID(_row.status);
    });
    _picture = &picture("Image_Holder");
    setHandCursor(true);
    hold(group("Image_Holder").onTap([this, closeDialog] {
        ProfileArgs card = profileOf(_row);
        // The card gets the shortened name that this row shows.
        card.name = _name->text();
        // Closing unlocks the screen, so it comes before the card locks it again.
        closeDialog();
        popupManager().openPopup(card);
    }));
}

void OnlinePlayer::update(const OnlinePlayerRow& row) {
    _row = row;
    // Status doubles as the id that the play button joins by; a negative one leaves nothing to
    // join, so the button goes.
    _playButton->setVisible(row.status >= 0);
    _name->setText(shortName(displayName(row), NAME_LENGTH));
    _level->setText(std::to_string(row.level));
    _money->setText(std::to_string(row.money));
    _picture->show(row);
}

}  // namespace game
