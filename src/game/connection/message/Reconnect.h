/*
 * Reports the state of the opponent's link in a dialog, for both the loss and the return.
 */
#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/popup/PopupManager.h"
#include "game/screen/GameScreen.h"

namespace game::message {

/// The opponent's link has dropped, or is back.
class Reconnect : public MessageFor<MessageFactory::RECONNECT> {
public:
    void parse(const net::TypedMap& payload) override { _connected = payload.getBoolean("connected"); }

    void apply() override {
        // Without a game screen the news concerns no running game and is dropped.
        if (root().getGameScreen()) popupManager().openPopupOrUpdate(ReconnectArgs{_connected});
    }

private:
    bool _connected = false;
};

}  // namespace game::message
