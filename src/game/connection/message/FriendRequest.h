#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// Asks a player to be a friend. The server sends it on to that player, and back as the receipt.
class FriendRequest : public MessageFor<MessageFactory::FRIEND_REQUEST> {
public:
    void parse(const net::TypedMap& payload) override {
        _asker = readCard(payload.getTypedMap("player"));
        _success = payload.getInteger("success") == 1;
        _askedPid = payload.getInteger("pid");
    }

    void apply() override {
        if (_askedPid == me().pid()) {
            popupManager().openPopup(NotificationArgs{NotificationArgs::FRIEND, _asker});
        } else {
            popupManager().warn(_success ? "friendRequestSent" : "friendRequestSentError");
        }
    }

    void prepare(const std::any& arguments) override { std::tie(_askedPid) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setInteger("pid", _askedPid); }

    int _askedPid = 0;
    PlayerSummary _asker;
    bool _success = false;
};

}  // namespace game::message
