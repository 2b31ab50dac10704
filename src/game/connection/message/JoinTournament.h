/*
 * Asks to enter a tournament and, once the server agrees, moves the player on from the tournament
 * lists to the tournament entered.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// Enters a tournament.
class JoinTournament : public MessageFor<MessageFactory::JOIN_TOURNAMENT> {
public:
    // Any response other than 1 counts as a refusal.
    void parse(const net::TypedMap& payload) override { _entered = payload.getInteger("response") == 1; }

    void apply() override {
        // After a refusal the popups stay open and nothing more is requested.
        if (!_entered) return;
        popupManager().closePopups({PopupId::TOURNAMENT, PopupId::TOURNAMENT_LIST});
        MessageFactory::prepareAndSend(MessageFactory::MY_TOURNAMENT);
    }

    void prepare(const std::any& arguments) override { std::tie(_tournamentId) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setInteger("id", _tournamentId); }

    int _tournamentId = 0;
    bool _entered = false;
};

}  // namespace game::message
