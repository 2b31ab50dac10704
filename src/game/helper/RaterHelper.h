#pragma once

#include "game/app/Singleton.h"

namespace game {

/// The store's rating prompt.
// SEAM
class RaterHelper : public Singleton<RaterHelper> {
public:
    /// Counts one event towards the prompt.
    void significant() {}

private:
    friend Singleton;
    RaterHelper() = default;
};

}  // namespace game
