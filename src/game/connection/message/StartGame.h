/*
 * Gives the player a seat, switches to the game screen and opens the waiting dialog there.
 */
#pragma once

#include "game/app/Game.h"
#include "game/connection/message/BlankThrows.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// Asks for a game at the table; the answer is the player's seat.
class StartGame : public MessageFor<MessageFactory::START_GAME> {
public:
    void parse(const net::TypedMap& payload) override {
        // A seat other than 0 or 1 throws, and `_seat` keeps its old value.
        _seat = readSeat(payload, "pIndx");
        _isTournament = payload.getBoolean("isTournament");
    }

    void apply() override {
        // Settled before the seat and the screen change, as `SynchronizeMe` does before it
        // replaces the state.
        BlankThrows::getInstance().settle();
        me().setIndex(_seat);
        root().switchScreen(Game::GAME_SCREEN);
        popupManager().openPopup(WaitingArgs{_isTournament});
    }

private:
    int _seat = 0;
    bool _isTournament = false;
};

}  // namespace game::message
