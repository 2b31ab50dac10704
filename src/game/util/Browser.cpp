#include "game/util/Browser.h"

#include "platform/Device.h"
#include "platform/PageBridge.h"
#include "platform/Platform.h"
#include "platform/Url.h"

namespace game {

void openInBrowser(const std::string& address) {
    if (!platform::url::isWebAddress(address)) return;
    if (platform::PageBridge* page = platform::current().page()) {
        // Without an opener, the page that opens cannot steer the game's own.
        page->call("window.open", {address, "_blank", "noopener"});
    } else {
        platform::current().device().openAddress(address);
    }
}

void callPage(const std::string& function, const std::vector<std::string>& arguments) {
    if (platform::PageBridge* page = platform::current().page()) page->call(function, arguments);
}

}  // namespace game
