/*
 * Carries a challenge in both directions. `prepare` and `write` send it off; `parse` and `apply`
 * handle what the server passes on, either as a challenge to this player or as the receipt for one
 * that this player sent. The pid of the challenged player tells the two apart.
 */
#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// Challenges a player. The server sends it on to that player, and back as the receipt.
class ChallengeRequest : public MessageFor<MessageFactory::CHALLENGE_REQUEST> {
public:
    void parse(const net::TypedMap& payload) override {
        _challenger = readCard(payload.getTypedMap("player"));
        _success = payload.getInteger("success") != 0;
        _variant = payload.getString("gametype");
        _challengedPid = payload.getInteger("pid");
    }

    void apply() override {
        // The own pid means that someone challenges this player; with any other pid this is the
        // receipt, and `_success` goes to the popups along with the pid it concerns.
        if (_challengedPid == me().pid()) {
            popupManager().openPopup(NotificationArgs{NotificationArgs::CHALLENGE, _challenger, _variant});
        } else {
            popupManager().applyMessage(ChallengeReplyMessage{_challengedPid, _success});
        }
    }

    void prepare(const std::any& arguments) override {
        std::tie(_challengedPid, _variant, _money, _time) = ACTION.unpack(arguments);
    }

private:
    void write(net::TypedMap& payload) const override {
        payload.setInteger("pid", _challengedPid).setString("gametype", _variant);
        payload.setInteger("time", _time).setInteger("money", _money);
    }

    // Set by `prepare` on the way out and overwritten by `parse` on the way in, as is `_variant`.
    int _challengedPid = 0;
    std::string _variant;
    int _money = 0;
    int _time = 0;
    PlayerSummary _challenger;
    bool _success = false;
};

}  // namespace game::message
