/*
 * Sends what is typed in the device chat panel, but answers a guest with a notice in the list
 * instead.
 */
#include "game/screen/ChatMobile.h"

#include "game/app/Game.h"
#include "game/app/Language.h"

namespace game {

ChatMobile::ChatMobile(View& panel) : ChatPanel(panel, 20, 24) {
    panel.button("Chat_Mobile_Send_Button", "send", [this] { toSend(); }, {.size = 20});
    setOpen(false);
}

void ChatMobile::toSend() {
    // The input is emptied before the user type is checked, so a guest's text is cleared too.
    std::string line = takeInput();
    if (me().userType() != GUEST_USER) {
        send(std::move(line));
    } else if (!line.empty()) {
        addNotice(Language::getText("noGuestAccess"));
    }
}

}  // namespace game
