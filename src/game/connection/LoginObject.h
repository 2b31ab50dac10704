#pragma once

#include "net/TypedMap.h"

namespace game {

/// What this edition logs in with, from the shell's current values. It holds secrets: never log it.
net::TypedMap makeLoginObject();

}  // namespace game
