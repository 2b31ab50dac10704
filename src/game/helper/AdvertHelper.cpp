/*
 * Asks the own advert service first and turns to the ad network only when that service answers
 * false. The answer may come after showReturn has returned, through the callback given to
 * PelnarAdvert. With no network on the device, a false answer ends there.
 */
#include "game/helper/AdvertHelper.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/helper/PelnarAdvert.h"
#include "game/helper/Quietly.h"
#include "platform/DeviceServices.h"
#include "platform/Platform.h"
#include "platform/services/AdNetwork.h"

namespace game {

AdvertHelper::AdvertHelper()
    : _network(platform::current().services().adNetwork),
      _ownAdvert(std::make_unique<PelnarAdvert>([this](bool shown) { adChecking(shown); })) {
    if (!_network) return;
    _interstitialListener =
        _network->interstitialReceived.connect([this] { quietly([this] { _network->showInterstitial(); }); });
}

AdvertHelper::~AdvertHelper() = default;

void AdvertHelper::showReturn() {
    _ownAdvert->showAdvert();
}

void AdvertHelper::hide() {
    _ownAdvert->hideAdvert();
}

void AdvertHelper::adChecking(bool shown) {
    if (shown || !_network) return;
    quietly([this] {
        const DeploymentSettings& settings = Config::settings();
        // The unit is set before the readiness check, so that both a ready interstitial and a
        // newly cached one are requested under it.
        if (Config::PLATFORM == Config::IOS) _network->setInterstitialUnit(settings.iosInterstitialUnit);
        if (Config::PLATFORM == Config::ANDROID) _network->setInterstitialUnit(settings.androidInterstitialUnit);
        if (_network->isInterstitialReady()) {
            _network->showInterstitial();
        } else {
            // Nothing is shown on this path yet; the constructor's listener shows the interstitial
            // once it is received.
            _network->cacheInterstitial();
        }
    });
}

}  // namespace game
