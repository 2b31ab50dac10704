#pragma once

#include "game/app/Singleton.h"

namespace game {

/// Push registration and the daily reminder, set up on first use.
// SEAM
class NotificationHelper : public Singleton<NotificationHelper> {
public:
private:
    friend Singleton;
    NotificationHelper() = default;
};

}  // namespace game
