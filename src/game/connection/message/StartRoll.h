#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/piece/Backgammon.h"
#include "game/screen/GameScreen.h"

namespace game::message {

/// Rolls the player's start die; the server tells each seat's die, and at last who begins.
class StartRoll : public MessageFor<MessageFactory::START_ROLL> {
public:
    void parse(const net::TypedMap& payload) override {
        _die = readDie(payload, "die");
        _ownerSeat = readSeat(payload, "owner");
        _outcome = readBetween(payload, "index", Backgammon::START_ROLL_TIE, 1);
    }

    void apply() override {
        if (GameScreen* screen = root().getGameScreen()) screen->backgammon().setStartRoll(_die, _ownerSeat, _outcome);
    }

private:
    int _die = 0;
    int _ownerSeat = 0;
    int _outcome = 0;
};

}  // namespace game::message
