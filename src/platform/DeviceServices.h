#pragma once

namespace platform {

class AdNetwork;
class Analytics;
class FacebookDialogs;
class FacebookSignIn;
class Flurry;
class GameCenter;
class PushService;
class RatingService;

/// The vendors' mobile kits, each behind a small interface of platform/services. A null kit is not
/// supported here, which holds for all of them on the desktop and in a browser.
struct DeviceServices {
    Analytics* analytics = nullptr;
    Flurry* flurry = nullptr;
    FacebookSignIn* facebookSignIn = nullptr;
    FacebookDialogs* facebookDialogs = nullptr;
    AdNetwork* adNetwork = nullptr;
    PushService* push = nullptr;
    GameCenter* gameCenter = nullptr;
    RatingService* rating = nullptr;
};

}  // namespace platform
