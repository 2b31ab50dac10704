/*
 * Decides whether a roll can be played by comparing the seat that moves next with the seat that
 * rolled. A blank roll goes to `BlankThrows` to be shown later; a playable one first settles those
 * waiting and then goes on the board.
 */
#pragma once

#include "game/app/Game.h"
#include "game/connection/message/BlankThrows.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/piece/Backgammon.h"
#include "game/screen/GameScreen.h"

namespace game::message {

/// Asks for a roll; the server deals every roll to both players and names the seat that moves next.
class Dice : public MessageFor<MessageFactory::DICE> {
public:
    void parse(const net::TypedMap& payload) override {
        _die1 = readDie(payload, "die1");
        _die2 = readDie(payload, "die2");
        _nextSeat = readSeat(payload, "index");
    }

    void apply() override {
        GameScreen* screen = root().getGameScreen();
        if (!screen) return;
        Backgammon& board = screen->backgammon();
        BlankThrows& blankThrows = BlankThrows::getInstance();
        // While blank rolls wait, the board's turn lags behind. If seat 0 rolls blank, the board
        // still says 0 when seat 1's roll arrives, but the queue says 1, so that roll is rightly
        // taken as playable.
        const int roller = blankThrows.nextSeat().value_or(board.turnIndex());
        if (_nextSeat != roller) {
            blankThrows.add({_die1, _die2, roller, _nextSeat});
            return;
        }
        blankThrows.settle();
        board.setTurnIndex(roller);
        board.setDice(_die1, _die2, true, roller);
    }

private:
    int _die1 = 0;
    int _die2 = 0;
    int _nextSeat = 0;
};

}  // namespace game::message
