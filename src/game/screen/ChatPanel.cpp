/*
 * Carries a line from the input to the server and, when it comes back, into the list. send()
 * records the text as pending and passes it on; addMessage() looks received text up among the
 * pending lines to tell the player's words from the opponent's. Remarks and notices both reach the
 * list through the virtual addLine(), where a derived panel can act on them.
 */
#include "game/screen/ChatPanel.h"

#include <algorithm>

#include "engine/TextInput.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/ServerController.h"
#include "game/screen/ChatList.h"
#include "game/util/Library.h"
#include "platform/Utf8.h"

namespace game {
namespace {

/// In characters. Laying out a line takes time by its length.
constexpr std::size_t MAX_LINE_LENGTH = 400;
constexpr float PLACEHOLDER_ALPHA = 0.55F;
/// Sent lines waiting for their echo. One that is still missing after this many later lines has been lost, and
/// must not claim the opponent's same words for the player.
constexpr std::size_t MAX_PENDING = 8;

TextLook lookOf(float size) {
    return {.size = size, .color = engine::BLACK, .font = Fonts::MyriadProSemiBold, .align = Library::leading()};
}

std::string shortened(const std::string& text) {
    std::string shown(platform::utf8::prefix(text, MAX_LINE_LENGTH));
    // A smaller size means that the prefix dropped something, so a text within the limit gets no
    // ellipsis.
    if (shown.size() < text.size()) shown += "…";
    // A line break could pass off the rest as the other player's words.
    std::replace_if(
        shown.begin(), shown.end(), [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    return shown;
}

}  // namespace

ChatPanel::ChatPanel(View& panel, float listTextSize, float inputTextSize)
    : _panel(panel),
      _scroll(panel.group("List_Holder").add<ChatList>(panel.group("List_Holder").box(), lookOf(listTextSize))),
      _textField(
          panel.group("Input_Holder")
              .add<engine::TextInput>(panel.group("Input_Holder").box(), Library::styleOf(lookOf(inputTextSize)))),
      _placeholder(panel.label("Input_Holder", "writeText", lookOf(inputTextSize))) {
    _placeholder.setAlpha(PLACEHOLDER_ALPHA);
    _textField.setName("Chat_Input");
    _textField.setMaxLength(MAX_LINE_LENGTH);
    _textField.keepFocusWithin(panel);
    // The placeholder is for an input that is empty and without focus. takeInput() applies the
    // rule itself, since emptying the field moves no focus.
    _listeners.push_back(_textField.onFocusIn([this] { _placeholder.setVisible(false); }));
    _listeners.push_back(_textField.onFocusOut([this] { _placeholder.setVisible(_textField.text().empty()); }));
}

std::optional<ChatPanel::Remark> ChatPanel::addMessage(const std::string& text) {
    const Player* opponent = root().opponentPlayer();
    if (opponent == nullptr) return std::nullopt;

    // One match is used up per echo: after "ok" was sent twice, the first echo leaves one "ok"
    // pending for the second.
    const auto sent = std::find(_sendingChat.begin(), _sendingChat.end(), text);
    const bool mine = sent != _sendingChat.end();
    if (mine) _sendingChat.erase(sent);

    // Shortening comes after the comparison, which needs the text exactly as it was sent.
    Remark remark{mine, shortened(text)};
    // The direction is judged from the remark alone, so that the speaker's name in front doesn't
    // sway it.
    addLine((mine ? me().name() : opponent->name()) + ": " + remark.text, Library::readsRightToLeft(remark.text));
    return remark;
}

void ChatPanel::addLine(std::string line, bool rightToLeft) {
    _scroll.addLine(std::move(line), rightToLeft);
}

void ChatPanel::addNotice(std::string line) {
    addLine(std::move(line), Language::isArabic());
}

std::string ChatPanel::takeInput() {
    std::string line = _textField.text();
    _textField.setText("");
    _placeholder.setVisible(!_textField.hasFocus());
    return line;
}

void ChatPanel::send(std::string line) {
    if (line.empty()) return;
    if (_sendingChat.size() == MAX_PENDING) _sendingChat.erase(_sendingChat.begin());
    // The line is recorded before it goes out, so its echo will find it. The stored copy is sent,
    // because `line` has been moved from.
    ServerController::getInstance().sendChat(_sendingChat.emplace_back(std::move(line)));
}

}  // namespace game
