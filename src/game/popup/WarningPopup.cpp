/*
 * Shows a message with two ways out, each closing the dialog and then running its own callback
 * from the arguments stored by the last update.
 */
#include "game/popup/WarningPopup.h"

#include "game/popup/DialogFactories.h"

namespace game {

DialogPtr<WarningArgs> makeDialog(const WarningArgs&) {
    return std::make_shared<WarningPopup>();
}

WarningPopup::WarningPopup()
    : Dialog("Popup3", "Warning_Popup"),
      _message(text("Message", "", {.size = 17, .color = INK, .font = Fonts::MyriadProSemiBold})) {
    label("Title", "warning", {.size = 35});
    button("Close", [this] { closeAndCall(_args.onCancel); });
    button("Orange_Button", "ok", [this] { closeAndCall(_args.onOk); });
}

void WarningPopup::update(const WarningArgs& args) {
    _args = args;
    _message.setText(args.text);
}

// The callback is taken by value because it may reopen this dialog, and the update would then
// replace the stored function while it runs.
void WarningPopup::closeAndCall(std::function<void()> callback) {
    close();
    if (callback) callback();
}

}  // namespace game
