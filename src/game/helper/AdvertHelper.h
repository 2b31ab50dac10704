#pragma once

#include <memory>

#include "game/app/Singleton.h"
#include "platform/Handle.h"

namespace platform {
class AdNetwork;
}

namespace game {

class PelnarAdvert;

/// The own advertising service, with the ad network's interstitial as its fallback where there is one.
class AdvertHelper : public Singleton<AdvertHelper> {
public:
    ~AdvertHelper();

    /// The advert moment of a return from a table to the lobby.
    void showReturn();
    /// Takes the own advert off.
    void hide();

private:
    friend Singleton;
    AdvertHelper();

    /// `shown`: the own service has dealt with this return, with an advert or without.
    void adChecking(bool shown);

    platform::AdNetwork* _network;
    platform::Handle _interstitialListener;
    std::unique_ptr<PelnarAdvert> _ownAdvert;
};

}  // namespace game
