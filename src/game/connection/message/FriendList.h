/*
 * Sends the network ids of the player's friends and turns the rows that come back into the friends
 * strip. Request and answer use separate fields, so parsing an answer leaves the ids alone.
 */
#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"

namespace game::message {

/// Names the player's friends at the social network; the answer fills the friends strip.
class FriendList : public MessageFor<MessageFactory::FRIEND_LIST> {
public:
    void parse(const net::TypedMap& payload) override {
        // The pooled object still holds the rows of the previous answer, which would otherwise
        // appear twice.
        _friends.clear();
        for (const net::TypedMap& row : payload.getTypedMapArray("friends")) {
            // A row without this key is left out of the strip.
            if (row.doesPropertyExist("fbid")) _friends.push_back(readFriendRow(row));
        }
    }

    void apply() override { root().setFriends(_friends); }

    void prepare(const std::any& arguments) override { std::tie(_networkIds) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setStringArray("fpids", _networkIds); }

    std::vector<std::string> _networkIds;
    std::vector<FriendRow> _friends;
};

}  // namespace game::message
