#pragma once

#include "game/connection/message/Message.h"

namespace game::message {

/// Buys a market item, or puts an owned one in use. The result comes with the next player record.
class BuyMessage : public MessageFor<MessageFactory::BUY> {
public:
    void prepare(const std::any& arguments) override { std::tie(_itemId) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setInteger("id", _itemId); }

    int _itemId = 0;
};

}  // namespace game::message
