#pragma once

#include "game/connection/message/Message.h"

namespace game::message {

/// Tells the server, once a login, that the client is ready for the player's record and news.
class Notifications : public MessageFor<MessageFactory::NOTIFICATIONS> {};

}  // namespace game::message
