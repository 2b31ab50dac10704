#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"

namespace game::message {

/// Says that the board is ready; the answer brings the opponent's record and starts the game.
class Opponent : public MessageFor<MessageFactory::OPPONENT> {
public:
    void parse(const net::TypedMap& payload) override {
        const net::TypedMap& player = payload.getTypedMap("playeresobj");
        _record = readRecord(player);
        for (const int id : player.getIntegerArray("achievements")) _record.achievements.push_back({id});
    }

    void apply() override {
        root().setOpponent(_record);
        root().startGame();
    }

private:
    PlayerRecord _record;
};

}  // namespace game::message
