/*
 * Serves two directions with different effects. Outgoing, `prepare` takes the friend and the item,
 * and `send` transmits them and confirms; incoming, `parse` reads the gift and `apply` announces
 * its sender.
 */
#pragma once

#include "game/app/Language.h"
#include "game/connection/message/Message.h"
#include "game/human/Players.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// Buys a market item for a friend; from the server, word of a friend's gift.
class SendGiftToFriend : public MessageFor<MessageFactory::SEND_GIFT_TO_FRIEND> {
public:
    void parse(const net::TypedMap& payload) override {
        _senderName = payload.getString("name");
        _pid = payload.getInteger("pid");
        _itemId = payload.getInteger("gid");
    }

    void apply() override {
        // The name is kept as it came and decoded here, just before it goes into the text.
        popupManager().openPopup(WarningArgs{Language::format("gotGiftFrom", decodedRecordName(_senderName))});
    }

    void prepare(const std::any& arguments) override { std::tie(_pid, _itemId) = ACTION.unpack(arguments); }

    void send() override {
        // The notice depends on `transmit` reporting success, and doesn't wait for an answer from
        // the server.
        if (transmit()) popupManager().warn("giftSent");
    }

private:
    void write(net::TypedMap& payload) const override { payload.setInteger("pid", _pid).setInteger("gid", _itemId); }

    int _pid = 0;
    int _itemId = 0;
    std::string _senderName;
};

}  // namespace game::message
