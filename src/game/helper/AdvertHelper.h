#pragma once

#include "game/app/Singleton.h"

namespace game {

/// The own advertising service, with the ad network as its fallback.
// SEAM
class AdvertHelper : public Singleton<AdvertHelper> {
public:
    /// Takes every advert off.
    void hide() {}
    /// The advert moment of a return from a table to the lobby.
    void showReturn() {}

private:
    friend Singleton;
    AdvertHelper() = default;
};

}  // namespace game
