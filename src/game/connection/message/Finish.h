#pragma once

#include "game/app/Game.h"
#include "game/connection/message/BlankThrows.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"
#include "game/screen/GameScreen.h"

namespace game::message {

/// The game is over. Without a winner the table plays again at once.
class Finish : public MessageFor<MessageFactory::FINISH> {
public:
    void parse(const net::TypedMap& payload) override {
        _result = {readBetween(payload, "winner", NO_WINNER, 1), static_cast<WinType>(payload.getInteger("type"))};
    }

    void apply() override {
        BlankThrows::getInstance().settle();
        if (_result.winnerSeat == NO_WINNER) {
            MessageFactory::prepareAndSend(MessageFactory::START_GAME);
        } else {
            // The dialog reads the turn and its clock, so it opens before they are reset.
            popupManager().openPopup(_result);
        }
        if (GameScreen* screen = root().getGameScreen()) screen->reset();
    }

private:
    static constexpr int NO_WINNER = -1;

    FinishArgs _result;
};

}  // namespace game::message
