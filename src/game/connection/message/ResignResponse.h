/*
 * Carries one integer in both directions under the key "response". Outgoing, `prepare` unpacks it
 * and `write` stores it; incoming, `parse` reads it and `apply` passes it on to the popups.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// Accepts or refuses a resignation; from the server, the opponent's answer.
class ResignResponse : public MessageFor<MessageFactory::RESIGN_RESPONSE> {
public:
    void parse(const net::TypedMap& payload) override { _response = payload.getInteger("response"); }

    void apply() override { popupManager().applyMessage(ResignResponseMessage{_response}); }

    void prepare(const std::any& arguments) override { std::tie(_response) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setInteger("response", _response); }

    int _response = 0;
};

}  // namespace game::message
