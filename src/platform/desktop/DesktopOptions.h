#pragma once

#include <filesystem>
#include <optional>

#include "platform/Types.h"

namespace platform {

/// The kind of device that the window stands for.
enum class DeviceKind { COMPUTER, IOS, ANDROID, TURKISH_STORE };

struct DesktopOptions {
    /// Without one the window is 1440 x 960, or what fits the display.
    std::optional<PixelSize> size;
    DeviceKind device = DeviceKind::COMPUTER;
    /// The packed content tree.
    std::filesystem::path bundleFolder;
    /// The player's own folder: options, device id and content cache.
    std::filesystem::path dataFolder;
};

}  // namespace platform
