/*
 * Runs the chat panel that stands beside the gains table. The send button and the Enter key take
 * the same path, through takeInput() and send(), and added lines pass the override of addLine(),
 * which also decides whether the scroll buttons are needed.
 */
#include "game/screen/Chat.h"

#include "engine/TextInput.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/screen/ChatList.h"
#include "game/util/Library.h"

namespace game {
namespace {

constexpr float SCROLL_STEP = 10;
constexpr platform::Milliseconds SCROLL_TIME = 500;

}  // namespace

Chat::Chat(View& panel)
    : ChatPanel(panel, 12, 14),
      _gains(panel),
      _up(panel.button("Chat_Scroll_Up", [this] { scrollBy(-SCROLL_STEP); })),
      _down(panel.button("Chat_Scroll_Down", [this] { scrollBy(SCROLL_STEP); })),
      _enterKey(_textField.onSubmit([this] { send(takeInput()); })) {
    panel.image("Chat_Background").setTouchable(false);
    panel.label("Chat_Title", "chat", {.size = 15, .align = Library::leading()});
    panel.button("Send_Button", "send", [this] { send(takeInput()); });
    _up.setVisible(false);
    _down.setVisible(false);
}

void Chat::addGift(bool forMe) {
    const Player* opponent = root().opponentPlayer();
    if (opponent == nullptr) return;
    const std::string& mine = me().name();
    // The giver's name goes first and the receiver's second, so `forMe` swaps the two.
    addNotice(forMe ? Language::format("iSendYouGift", opponent->name(), mine)
                    : Language::format("iSendYouGift", mine, opponent->name()));
}

void Chat::setTouchable(bool touchable) {
    _panel.setTouchable(touchable);
    // Focus is dropped too, so that the keyboard doesn't go on feeding a panel that no longer
    // takes touches.
    if (!touchable) _textField.blur();
}

void Chat::addLine(std::string line, bool rightToLeft) {
    // The base adds the line first, because maxScroll() must already count it when the buttons are
    // shown or hidden.
    ChatPanel::addLine(std::move(line), rightToLeft);
    for (Button* button : {&_up, &_down}) button->setVisible(_scroll.maxScroll().y > 0);
}

void Chat::scrollBy(float distance) {
    _scroll.scrollBy({0, distance}, SCROLL_TIME);
}

}  // namespace game
