#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// Invites the players of the browser editions to the apps.
class MobilePopup : public Dialog<MobileArgs> {
public:
    MobilePopup();

    void update(const MobileArgs&) override {}
};

}  // namespace game
