#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/screen/GameScreen.h"

namespace game::message {

/// Sends a gift to a seat at the table; the server shows it to both players.
class GiftMessage : public MessageFor<MessageFactory::GIFT> {
public:
    void parse(const net::TypedMap& payload) override {
        _giftId = payload.getInteger("gid");
        _seat = readSeat(payload, "pind");
    }

    void apply() override { root().sendGift(_giftId, _seat); }

    void prepare(const std::any& arguments) override { std::tie(_giftId) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override {
        const int opponentSeat = 1 - me().index();
        payload.setInteger("gid", _giftId);
        payload.setInteger("pind", GameScreen::giftIndex != -1 ? GameScreen::giftIndex : opponentSeat);
    }

    int _giftId = 0;
    int _seat = 0;
};

}  // namespace game::message
