#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/View.h"

namespace engine {
class TextInput;
}

namespace game {

class ChatList;

/// What the chat panels of both kinds of edition share: the list, the input, and telling whose a line is.
///
/// A line comes back to its sender too, with nothing but its text, so own lines are known by comparing texts.
class ChatPanel {
public:
    /// A line as it is shown.
    struct Remark {
        bool mine;
        std::string text;
    };

    virtual ~ChatPanel() = default;

    /// Lists a received line behind its speaker's name. Nothing while there is no opponent.
    std::optional<Remark> addMessage(const std::string& text);
    /// Sent lines whose echo is still missing will not get one, because the table has been left.
    void forgetPending() { _sendingChat.clear(); }

protected:
    /// Fills the holders "List_Holder" and "Input_Holder" of `panel`, which must outlive it.
    ChatPanel(View& panel, float listTextSize, float inputTextSize);

    virtual void addLine(std::string line, bool rightToLeft);
    /// A line of the program's own, without a speaker.
    void addNotice(std::string line);
    /// Empties the input, and gives what it held.
    std::string takeInput();
    /// An empty line is not sent.
    void send(std::string line);

    View& _panel;
    ChatList& _scroll;
    engine::TextInput& _textField;

private:
    engine::TextField& _placeholder;
    std::vector<std::string> _sendingChat;  ///< Sent, and not yet back; oldest first.
    std::vector<engine::Handle> _listeners;
};

}  // namespace game
