#pragma once

namespace platform {

class Analytics;
class FacebookSignIn;
class Flurry;

/// The vendors' mobile kits, each behind a small interface of platform/services. A null kit is not
/// supported here, which holds for all of them on the desktop and in a browser.
struct DeviceServices {
    Analytics* analytics = nullptr;
    Flurry* flurry = nullptr;
    FacebookSignIn* facebookSignIn = nullptr;
};

}  // namespace platform
