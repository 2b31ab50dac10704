/*
 * Lets the player offer to resign for a single or a mars loss. An option sends its type to the
 * server and swaps the choices for a waiting picture. The reply comes back through `applyMessage`,
 * where a rejection takes the busy overlay off, shows a toast and closes the dialog.
 */
#include "game/popup/ResignPopup.h"

#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/popup/PopupManager.h"
#include "game/util/Library.h"

namespace game {
namespace {

constexpr TextLook OPTION{.size = 23, .font = Fonts::MyriadProSemiBold, .oneLine = true};
constexpr TextLook AMOUNT{.size = 23, .font = Fonts::MyriadProSemiBold, .align = engine::HAlign::LEFT, .oneLine = true};

// An amount of 250 reads "-250", and the field is held to left-to-right so that the minus stays in
// front. Zero hides the field; `showOffer(true)` makes both amounts visible again, so this has to
// run after it.
void showLoss(engine::TextField& field, long long amount) {
    field.setText("-" + std::to_string(amount));
    Library::setRightToLeft(field, false);
    field.setVisible(amount != 0);
}

}  // namespace

ResignPopup::ResignPopup()
    : Dialog("Popup", "Resign_Popup"),
      _description(
          label("Description", "resignDescription", {.size = 15, .color = INK, .font = Fonts::MyriadProSemiBold})),
      _gameAmount(text("Game_Amount", "", AMOUNT)),
      _marsAmount(text("Mars_Amount", "", AMOUNT)) {
    label("Title", "resignTitle", {.size = 35});
    // The parts that `showOffer` switches together. The close button is one of them, so it is gone
    // while an answer is awaited.
    _offerParts = {&button("Game_Option", [this] { offer(SINGLE_GAME); }),
                   &button("Double_Option", [this] { offer(MARS_GAME); }),
                   &button("Close", [this] { close(); }),
                   &label("Game_Label", "game", OPTION),
                   &label("Mars_Label", "mars", OPTION),
                   &_gameAmount,
                   &_marsAmount};
    showOffer(true);
}

void ResignPopup::update(const ResignArgs& args) {
    showLoss(_gameAmount, args.gameAmount);
    showLoss(_marsAmount, args.marsAmount);
}

void ResignPopup::applyMessage(const ResignResponseMessage& message) {
    // An accepted offer is followed by the result dialog, which replaces this one.
    if (message.response != 0) return;
    root().removeLoading();
    popupManager().showInfo(Language::getText("rejected"));
    close();
}

void ResignPopup::offer(WinType type) {
    // The enum's number is what is sent: 1 for a single game, 2 for a mars.
    MessageFactory::prepareAndSend(MessageFactory::RESIGN, type);
    showOffer(false);
}

void ResignPopup::showOffer(bool shown) {
    for (engine::Node* part : _offerParts) part->setVisible(shown);
    image("Resign_Waiting").setVisible(!shown);
    Language::registerText(shown ? "resignDescription" : "resignAnswerWaiting", _description);
}

DialogPtr<ResignArgs> makeDialog(const ResignArgs&) {
    return std::make_shared<ResignPopup>();
}

}  // namespace game
