/*
 * Asks for the tournaments of one variant and opens a dialog with those that come back. Request
 * and answer share `_args`: `prepare` sets the variant that `write` sends, and `parse` then
 * replaces the whole value, variant included.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// The live state of a variant's tournaments.
class Tournament : public MessageFor<MessageFactory::TOURNAMENT> {
public:
    void parse(const net::TypedMap& payload) override {
        try {
            _args = {readRows(payload, "tournaments", readRow), payload.getString("type")};
        } catch (const net::PayloadError&) {
            // A malformed answer counts as one without tournaments.
            _args = {};
        }
    }

    void apply() override {
        // An empty list opens nothing, which also covers the malformed answer that `parse` has
        // turned into empty arguments.
        if (!_args.tournaments.empty()) popupManager().openPopup(_args);
    }

    void prepare(const std::any& arguments) override { std::tie(_args.variant) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setString("type", _args.variant); }

    static TournamentRow readRow(const net::TypedMap& map) {
        return {map.getInteger("id"), map.getInteger("timeLeft"), map.getInteger("participantCount")};
    }

    TournamentArgs _args;
};

}  // namespace game::message
