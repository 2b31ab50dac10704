/*
 * Asks for a stake and a turn time and requests a new table with them. Each opening goes through
 * update, which takes the variant and the limits from the arguments; the arrows then change the
 * steppers, and confirm sends what they hold.
 */
#include "game/popup/CreateGamePopup.h"

#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/human/Funds.h"
#include "game/popup/DialogFactories.h"

namespace game {

// The text references are bound by calls that also wire the arrows to _money and _time. Both
// steppers are declared ahead of the texts, so they already exist when the handlers take
// references to them.
CreateGamePopup::CreateGamePopup()
    : Dialog("Popup", "Create_Table"),
      _stakeText(wireStepper(group("Money_Scroll"), "Money_Holder", _money)),
      _timeText(wireStepper(group("Time_Scroll"), "Time_Holder", _time)) {
    label("Title", "createTable", {.size = 35});
    label("Description", "createTableDesc", {.size = 15, .color = INK, .font = Fonts::MyriadProSemiBold});
    button("Orange_Button", "ok", [this] { confirm(); });
    button("Close", [this] { close(); });
}

void CreateGamePopup::update(const CreateGameArgs& args) {
    _backgammonType = args.variant;
    _money = Stepper::stake(me().money(), args.minBet, args.maxBet);
    // Has to follow the assignment above, which replaces the whole stepper and with it anything
    // set on the old one.
    _money.setFloorHere();
    _time = Stepper::turnTime(args.minTime, args.maxTime);
    showValues();
}

engine::TextField& CreateGamePopup::wireStepper(View& arrows, std::string_view holder, Stepper& stepper) {
    arrows.button("Up", [this, &stepper] {
        stepper.raise();
        showValues();
    });
    arrows.button("Down", [this, &stepper] {
        stepper.lower();
        showValues();
    });
    return text(holder, "", {.size = 35, .color = INK, .font = Fonts::MyriadProSemiBold, .oneLine = true});
}

void CreateGamePopup::showValues() {
    _stakeText.setText(std::to_string(_money.value()));
    _timeText.setText(std::to_string(_time.value()) + " " + Language::getText("sec"));
}

void CreateGamePopup::confirm() {
    // Closing unlocks the screen, so it must come before a warning opens.
    close();
    // If the gold does not suffice, no request goes out, and this dialog is already closed.
    if (requireGold(_money.value())) {
        MessageFactory::prepareAndSend(MessageFactory::CREATE_GAME, _money.value(), _time.value(), _backgammonType);
    }
}

DialogPtr<CreateGameArgs> makeDialog(const CreateGameArgs&) {
    return std::make_shared<CreateGamePopup>();
}

}  // namespace game
