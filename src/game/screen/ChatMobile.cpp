#include "game/screen/ChatMobile.h"

#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/util/Library.h"

namespace game {
namespace {

TextLook lookOf(float size) {
    return {.size = size, .color = engine::BLACK, .font = Fonts::MyriadProSemiBold, .align = Library::leading()};
}

}  // namespace

ChatMobile::ChatMobile(View& panel) : ChatPanel(panel, lookOf(20), lookOf(24)) {
    panel.button("Chat_Mobile_Send_Button", "send", [this] { toSend(); }, {.size = 20});
    setOpen(false);
}

void ChatMobile::toSend() {
    std::string line = takeInput();
    if (me().userType() != GUEST_USER) {
        send(std::move(line));
    } else if (!line.empty()) {
        addLine(Language::getText("noGuestAccess"));
    }
}

}  // namespace game
