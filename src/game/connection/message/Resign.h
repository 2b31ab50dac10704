#pragma once

#include "game/connection/message/Message.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// Offers the opponent a single game or a mars; from the server, the opponent's offer.
class Resign : public MessageFor<MessageFactory::RESIGN> {
public:
    void parse(const net::TypedMap& payload) override { _offer = payload.getInteger("type"); }

    void apply() override { popupManager().openPopup(ResignAnswerArgs{static_cast<WinType>(_offer)}); }

    void prepare(const std::any& arguments) override { std::tie(_offer) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setInteger("type", _offer); }

    int _offer = 0;
};

}  // namespace game::message
