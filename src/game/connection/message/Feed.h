#pragma once

#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"

namespace game::message {

/// News for the lobby. The OK edition's players see only each other's, and nobody else sees theirs.
class Feed : public MessageFor<MessageFactory::FEED> {
public:
    void parse(const net::TypedMap& payload) override {
        _rows.clear();
        for (const net::TypedMap& row : payload.getTypedMapArray("feeds")) {
            if ((row.getInteger("userType") == OD_USER) != (Config::PLATFORM == Config::OD)) continue;
            _rows.push_back({readRanked(row), row.getInteger("feedType"), row.getString("parameters")});
        }
    }

    void apply() override { root().updateFeeds(_rows); }

private:
    std::vector<FeedRow> _rows;
};

}  // namespace game::message
