#pragma once

#include <optional>
#include <string>

#include "platform/Types.h"

namespace support {

/// Where the build has packed the content tree.
std::string contentFolder();
/// A file of the packed content tree, as in "2x/media/layout/Popup.xml".
std::optional<platform::Bytes> contentFile(const std::string& path);
/// The text of the project's settings.json.
std::string defaultSettings();

}  // namespace support
