#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"

namespace game::message {

/// How many players the whole server has online.
class OnlinePlayerCount : public MessageFor<MessageFactory::ONLINE_PLAYER_COUNT> {
public:
    void parse(const net::TypedMap& payload) override { _count = payload.getInteger("playerCount"); }

    void apply() override { root().updateOnlineUser("", _count); }

private:
    int _count = 0;
};

}  // namespace game::message
