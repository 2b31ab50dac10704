#pragma once

#include <string>

#include "platform/Signal.h"

namespace platform {

/// The mobile ad network's interstitials. Any call may throw.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void setInterstitialUnit(const std::string& unitId) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    /// `interstitialReceived` follows if the network has one.
    virtual void cacheInterstitial() = 0;

    Signal<> interstitialReceived;
};

}  // namespace platform
