#pragma once

#include <string_view>
#include <vector>

#include "net/TypedMap.h"

namespace support {

/// One well-formed payload for each action that the server sends, with no key that the client does not read
/// at its top level.
const std::vector<net::TypedMap>& sampleMessages();
/// A copy of the action's sample, to be changed at will.
net::TypedMap sampleMessage(std::string_view action);

/// A map that serves as a row of any list of players.
net::TypedMap samplePlayer(int pid, std::string_view name = "Ay%C5%9Fe+Kaya");
/// The game details of a table at which one player waits.
net::TypedMap sampleDetails(std::string_view variant = "classic");

}  // namespace support
