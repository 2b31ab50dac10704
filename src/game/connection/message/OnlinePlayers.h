/*
 * Turns the "players" list into ranked rows with a status and hands them to the popup manager.
 * Each answer replaces the rows of the one before, so nothing accumulates.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// The rows of the online players dialog.
class OnlinePlayers : public MessageFor<MessageFactory::ONLINE_PLAYERS> {
public:
    void parse(const net::TypedMap& payload) override { _answer.rows = readRows(payload, "players", readRow); }

    void apply() override { popupManager().applyMessage(_answer); }

private:
    static OnlinePlayerRow readRow(const net::TypedMap& map) { return {readRanked(map), map.getInteger("status")}; }

    OnlinePlayersMessage _answer;
};

}  // namespace game::message
