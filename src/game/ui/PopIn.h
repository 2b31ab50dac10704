#pragma once

#include "engine/Node.h"

namespace game {

/// Makes a prize spring up about its middle. Dropping the handle stops it where it is.
platform::Handle popIn(engine::Node& prize);

}  // namespace game
