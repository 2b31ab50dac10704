/*
 * Puts the opponent's offer to resign before the player; either button sends the answer and then
 * closes the dialog.
 */
#include "game/popup/ResignAnswerPopup.h"

#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/popup/DialogFactories.h"

namespace game {

ResignAnswerPopup::ResignAnswerPopup()
    : Dialog("Popup", "Resign_Response"),
      _offerText(text("Description", "", {.size = 17, .color = INK, .font = Fonts::MyriadProSemiBold})) {
    label("Title", "opponentResigned", {.size = 20});
    button("Red_Button", "ok", [this] { answer(true); });
    button("Yellow_Button", "cancel", [this] { answer(false); });
}

void ResignAnswerPopup::update(const ResignAnswerArgs& args) {
    // Other values than the two named can arrive, and all but `SINGLE_GAME` get the mars text.
    _offerText.setText(Language::getText(args.offer == SINGLE_GAME ? "opponentResignGame" : "opponentResignMars"));
}

void ResignAnswerPopup::answer(bool accepted) {
    // The server gets 1 for an accepted offer and 0 for a refused one.
    MessageFactory::prepareAndSend(MessageFactory::RESIGN_RESPONSE, accepted ? 1 : 0);
    close();
}

DialogPtr<ResignAnswerArgs> makeDialog(const ResignAnswerArgs&) {
    return std::make_shared<ResignAnswerPopup>();
}

}  // namespace game
