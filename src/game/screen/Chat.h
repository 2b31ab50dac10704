#pragma once

#include "game/screen/ChatPanel.h"
#include "game/screen/GainsTable.h"

namespace game {

/// The panel under the board in the browser editions: the chat, and beside it what the game can bring.
class Chat : public ChatPanel {
public:
    explicit Chat(View& panel);

    void setMoney(int stake) { _gains.show(stake); }
    /// The server names the receiver only; the giver is taken to be the other player.
    void addGift(bool forMe);
    void setTouchable(bool touchable);

private:
    void addLine(std::string line, bool rightToLeft) override;
    void scrollBy(float distance);

    GainsTable _gains;
    Button& _up;
    Button& _down;
    engine::Handle _enterKey;
};

}  // namespace game
