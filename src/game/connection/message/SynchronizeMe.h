/*
 * Reads the complete state of a game and hands it to the game screen in one call. `parse`
 * guarantees a valid board state, on which `apply` relies.
 */
#pragma once

#include "game/app/Game.h"
#include "game/connection/message/BlankThrows.h"
#include "game/connection/message/Message.h"
#include "game/piece/BoardState.h"
#include "game/screen/GameScreen.h"

namespace game::message {

/// The server's whole state of the game, which replaces the board's.
class SynchronizeMe : public MessageFor<MessageFactory::SYNCHRONIZE_ME> {
public:
    void parse(const net::TypedMap& payload) override {
        _turnSeat = payload.getInteger("indx");
        _die1 = payload.getInteger("die1");
        _die2 = payload.getInteger("die2");
        _lastRollerSeat = payload.getInteger("lastDiceIndx");
        _state = BoardState::parse(payload.getString("state"));
        // Throwing on an empty result is what lets `apply` dereference `_state` without a check.
        if (!_state) throw net::PayloadError("malformed board state");
    }

    void apply() override {
        GameScreen* screen = root().getGameScreen();
        // Without a game screen there is no board to update, so the throws aren't settled either.
        if (!screen) return;
        BlankThrows::getInstance().settle();
        screen->updateState(_turnSeat, *_state, _die1, _die2, _lastRollerSeat);
    }

private:
    int _turnSeat = 0;
    int _die1 = 0;
    int _die2 = 0;
    int _lastRollerSeat = 0;
    std::optional<BoardState> _state;
};

}  // namespace game::message
