/*
 * Sends three search filters and shows the players found. `prepare` fills the filters for `write`,
 * while `parse` fills the results for `apply`, so the two directions share no field.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// The player search and its results.
class SearchMessage : public MessageFor<MessageFactory::SEARCH> {
public:
    void parse(const net::TypedMap& payload) override { _results.rows = readRows(payload, "players", readRanked); }

    void apply() override { popupManager().applyMessage(_results); }

    void prepare(const std::any& arguments) override {
        // Follows the order of the action's arguments. All three are integers, so a swap would
        // still compile.
        std::tie(_ageBand, _levelBand, _gender) = ACTION.unpack(arguments);
    }

private:
    void write(net::TypedMap& payload) const override {
        payload.setInteger("age", _ageBand).setInteger("level", _levelBand).setInteger("gender", _gender);
    }

    int _ageBand = 0;
    int _levelBand = 0;
    int _gender = 0;
    SearchResultsMessage _results;
};

}  // namespace game::message
