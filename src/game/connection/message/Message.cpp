/*
 * Sends a request as one payload: the action's name, then the keys that `write` adds.
 */
#include "game/connection/message/Message.h"

#include "game/connection/ServerController.h"

namespace game {

bool Message::transmit() const {
    net::TypedMap payload;
    payload.setString("action", type());
    write(payload);
    return ServerController::getInstance().sendMessage(std::move(payload));
}

}  // namespace game
