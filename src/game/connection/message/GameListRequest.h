#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"

namespace game::message {

/// One page of the lobby room's table list.
class GameListRequest : public MessageFor<MessageFactory::GAME_LIST_REQUEST> {
public:
    void parse(const net::TypedMap& payload) override {
        _total = payload.getInteger("totalGameCount");
        _tables.clear();
        for (const net::TypedMap& entry : payload.getTypedMapArray("list")) {
            try {
                _tables.push_back(readTableRow(entry));
            } catch (const net::PayloadError&) {
                // Dropping the whole page for one bad table would also end the list's polling.
                continue;
            }
        }
        std::tie(_first, _last) = readPair(payload, "pageInterval");
    }

    void apply() override { root().updateRooms(_tables, _first, _total); }

    void prepare(const std::any& arguments) override { std::tie(_first, _last) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setIntegerArray("pageInterval", {_first, _last}); }

    int _first = 0;
    int _last = 0;
    int _total = 0;
    std::vector<TableRow> _tables;
};

}  // namespace game::message
