/*
 * Reads the call to a tournament game and opens its popup, with a warning on top for a
 * disqualified player.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// The call to the player's next tournament game.
class GotoTournament : public MessageFor<MessageFactory::GOTO_TOURNAMENT> {
public:
    void parse(const net::TypedMap& payload) override {
        _args = {readGameCall(payload), payload.getInteger("tournamentID")};
    }

    void apply() override {
        popupManager().openPopup(_args);
        // The popup opens whatever the status is; a status of -1 adds the warning after it.
        if (_args.call.status == DISQUALIFIED) popupManager().warn("disqualified");
    }

private:
    static constexpr int DISQUALIFIED = -1;

    GotoTournamentArgs _args;
};

}  // namespace game::message
