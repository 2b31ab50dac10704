#pragma once

#include "game/app/Singleton.h"
#include "platform/Handle.h"

namespace game {

/// The store's rating prompt, set up on first use unless the player has rated already. Where the service is
/// missing or fails, nothing happens.
class RaterHelper : public Singleton<RaterHelper> {
public:
    /// Counts one event towards the prompt.
    void significant();

private:
    friend Singleton;
    RaterHelper();

    platform::Handle _answerListener;
};

}  // namespace game
