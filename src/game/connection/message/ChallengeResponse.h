#pragma once

#include "game/connection/message/Message.h"

namespace game::message {

/// Accepts or rejects a challenge. The call to its table comes as "gotoChallenge".
class ChallengeResponse : public MessageFor<MessageFactory::CHALLENGE_RESPONSE> {
public:
    void prepare(const std::any& arguments) override { std::tie(_answer, _challengerPid) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override {
        payload.setInteger("success", _answer).setInteger("pid", _challengerPid);
    }

    int _answer = 0;
    int _challengerPid = 0;
};

}  // namespace game::message
