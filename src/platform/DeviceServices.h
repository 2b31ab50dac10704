#pragma once

namespace platform {

/// The vendors' mobile kits, each behind a small interface of platform/services. A null kit is not
/// supported here, which holds for all of them on the desktop and in a browser.
struct DeviceServices {};

}  // namespace platform
