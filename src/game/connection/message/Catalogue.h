#pragma once

#include <memory>

#include "game/connection/message/Message.h"

namespace game::message {

/// A new object of the action's message class; null for an unknown action.
std::unique_ptr<Message> create(std::string_view action);

}  // namespace game::message
