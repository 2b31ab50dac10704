/*
 * Reads the packed content and the default settings from places that the build defines.
 */
#include "support/Files.h"

#include "platform/Storage.h"
#include "platform/desktop/File.h"

namespace support {

std::string contentFolder() {
    return BRINDEL_CONTENT_DIR;
}

std::optional<platform::Bytes> contentFile(const std::string& path) {
    // A path that leaves the folder is answered like a missing file.
    return platform::staysInFolder(path) ? platform::readFile(contentFolder() + "/" + path) : std::nullopt;
}

std::string defaultSettings() {
    // Throws if the file can't be read.
    return platform::readFile(BRINDEL_SETTINGS_FILE).value();
}

}  // namespace support
