#pragma once

#include "game/connection/message/Message.h"

namespace game::message {

/// Reports whom the player has invited at the social network.
class InviteFriend : public MessageFor<MessageFactory::INVITE_FRIENDS> {
public:
    void prepare(const std::any& arguments) override { std::tie(_networkIds) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setStringArray("pid", _networkIds); }

    std::vector<std::string> _networkIds;
};

}  // namespace game::message
