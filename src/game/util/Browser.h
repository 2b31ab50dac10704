#pragma once

#include <string>
#include <vector>

namespace game {

/// Opens an address in a new window: through the hosting page where there is one, else in the device's browser.
/// Anything but an http or https address is ignored.
void openInBrowser(const std::string& address);

/// Calls a function of the hosting page, where there is one, without reading its result.
void callPage(const std::string& function, const std::vector<std::string>& arguments);

}  // namespace game
