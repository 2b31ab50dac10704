#pragma once

#include "game/app/Game.h"
#include "game/connection/message/BlankThrows.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/helper/SoundControlManager.h"
#include "game/piece/Backgammon.h"
#include "game/screen/GameScreen.h"

namespace game::message {

/// Reports an own move; from the server, the opponent's move, an undo, or only the passing of the turn.
class ChangeChecker : public MessageFor<MessageFactory::CHANGE_CHECKER> {
public:
    void parse(const net::TypedMap& payload) override {
        _nextSeat = readSeat(payload, "index");
        _moverSeat = payload.getInteger("moveOwnerIndex");
        std::tie(_from, _to) = readPair(payload, "checkerMove");
        std::tie(_hitFrom, _hitTo) = readPair(payload, "opponentCheckerMove");
        _undo = payload.getBoolean("undo");
    }

    void apply() override {
        GameScreen* screen = root().getGameScreen();
        if (!screen) return;
        BlankThrows::getInstance().settle();
        Backgammon& board = screen->backgammon();

        // A hit checker leaves its point before the mover lands there, and returns after the mover has left.
        if (!_undo && _hitFrom >= 0) board.broke(_hitFrom, _hitTo, _moverSeat);
        if (_from >= 0) board.move(_from, _to, _moverSeat);
        if (_undo && _hitFrom >= 0) board.broke(_hitFrom, _hitTo, _moverSeat);

        const bool turnStays = board.turnIndex() == _nextSeat;
        if (!turnStays) SoundControlManager::getInstance().openEffect(SoundControlManager::WhipSound);
        board.setTurnIndex(_nextSeat, turnStays);
    }

    void prepare(const std::any& arguments) override { std::tie(_from, _to) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setIntegerArray("checkerMove", {_from, _to}); }

    int _from = -1;  ///< Negative: no checker moves.
    int _to = -1;
    int _hitFrom = -1;
    int _hitTo = -1;
    int _moverSeat = 0;
    int _nextSeat = 0;
    bool _undo = false;
};

}  // namespace game::message
