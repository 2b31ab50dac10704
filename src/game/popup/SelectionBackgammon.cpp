/*
 * Offers two variants and sends the chosen one on, either to join a quick game or to ask for
 * tournaments. `update` stores which of the two the dialog was opened for, and `choose` reads it
 * at the press, so one dialog serves both.
 */
#include "game/popup/SelectionBackgammon.h"

#include "game/connection/MessageFactory.h"
#include "game/connection/ServerController.h"
#include "game/piece/Variant.h"
#include "game/popup/DialogFactories.h"

namespace game {

SelectionBackgammon::SelectionBackgammon() : Dialog("Popup", "Backgammon_Selection") {
    label("Title", "selectType", {.size = 26});
    button("Classic_Backgammon", [this] { choose(VariantNames::CLASSIC); });
    button("Long_Backgammon", [this] { choose(VariantNames::LONG); });
    label("Classic_Label", "classicBackgammon", {.size = 16});
    label("Long_Label", "longBackgammon", {.size = 16});
    button("Close", [this] { close(); });
}

void SelectionBackgammon::update(const SelectionBackgammonArgs& args) {
    _selectionType = args.selectionType;
}

void SelectionBackgammon::choose(const std::string& variant) {
    // Any type other than `QUICK_GAME` takes the tournament branch.
    if (_selectionType == SelectionBackgammonArgs::QUICK_GAME) {
        ServerController::getInstance().quickJoin(variant);
    } else {
        MessageFactory::prepareAndSend(MessageFactory::TOURNAMENT, variant);
    }
    // Closes without waiting for the server's answer.
    close();
}

DialogPtr<SelectionBackgammonArgs> makeDialog(const SelectionBackgammonArgs&) {
    return std::make_shared<SelectionBackgammon>();
}

}  // namespace game
