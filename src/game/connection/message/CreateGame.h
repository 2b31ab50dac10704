#pragma once

#include "game/connection/ServerController.h"
#include "game/connection/message/Message.h"

namespace game::message {

/// Opens a table in the lobby room's zone. It leaves as a quick join, never under its own action.
class CreateGame : public MessageFor<MessageFactory::CREATE_GAME> {
public:
    void prepare(const std::any& arguments) override { std::tie(_money, _time, _variant) = ACTION.unpack(arguments); }

    void send() override { ServerController::getInstance().quickJoin(_variant, true, _money, _time); }

private:
    int _money = 0;
    int _time = 0;
    std::string _variant;
};

}  // namespace game::message
