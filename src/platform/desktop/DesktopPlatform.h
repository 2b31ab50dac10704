#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/desktop/DesktopOptions.h"

namespace platform {

/// A window on this computer, standing for a device's screen.
class DesktopPlatform : public Platform {
public:
    /// Throws `std::runtime_error` with one clear line when the display or the bundle is missing.
    static std::unique_ptr<DesktopPlatform> open(const DesktopOptions& options);

    /// The frame loop; it sleeps whenever it can, and returns when the window closes or the game quits.
    virtual void run() = 0;
};

}  // namespace platform
