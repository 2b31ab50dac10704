#pragma once

#include "game/connection/message/Message.h"

namespace game::message {

/// Asks the server to take the last own move back; it answers with "changeChecker".
class Undo : public MessageFor<MessageFactory::UNDO> {};

}  // namespace game::message
