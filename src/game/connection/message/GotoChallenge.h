/*
 * Joins the call to the table and the terms of its game into the arguments of one popup, which
 * `apply` opens.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// The call to an accepted challenge's table.
class GotoChallenge : public MessageFor<MessageFactory::GOTO_CHALLENGE> {
public:
    void parse(const net::TypedMap& payload) override {
        // Assigned as one value, so no term of an earlier challenge remains.
        _args = {readGameCall(payload), payload.getString("gameType"), payload.getInteger("money"),
                 payload.getInteger("time")};
    }

    void apply() override { popupManager().openPopup(_args); }

private:
    GotoChallengeArgs _args;
};

}  // namespace game::message
