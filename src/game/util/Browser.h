#pragma once

#include <string>

namespace game {

/// Opens an address in a new window: through the hosting page where there is one, else in the device's browser.
/// Anything but an http or https address is ignored.
void openInBrowser(const std::string& address);

}  // namespace game
