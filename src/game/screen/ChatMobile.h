#pragma once

#include "game/screen/ChatPanel.h"

namespace game {

/// The chat panel of the device editions, which opens over the board. Guests can only read.
class ChatMobile : public ChatPanel {
public:
    /// It starts closed.
    explicit ChatMobile(View& panel);

    bool isOpen() const { return _panel.visible(); }
    void setOpen(bool open) { _panel.setVisible(open); }

private:
    void toSend();
};

}  // namespace game
