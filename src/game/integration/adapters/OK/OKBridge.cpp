/*
 * Passes dialog calls to the page and the page's events back to the listener, holding the calls in
 * `_held` until the page reports its connection.
 */
#include "game/integration/adapters/OK/OKBridge.h"

#include "game/util/Browser.h"
#include "platform/Platform.h"

namespace game {

OKBridge::OKBridge(const std::string& connectionName, std::function<void(const Event&)> listener) {
    platform::PageBridge* page = platform::current().page();
    if (!page) return;
    // Both callbacks are registered before the page is told to connect, so that its report finds
    // them.
    _connection = page->addCallback("okConnected", [this](const Arguments&) { onConnected(); });
    _events = page->addCallback("okCallback", [listener = std::move(listener)](Arguments values) {
        // Missing values become empty strings, which keeps the three indexes below valid.
        values.resize(3);
        listener({values[0], values[1], values[2]});
    });
    page->call("okBridge.connect", {connectionName});
}

void OKBridge::call(const std::string& name, Arguments arguments) {
    if (_connected) {
        callPage("okBridge." + name, arguments);
    } else {
        _held.emplace_back(name, std::move(arguments));
    }
}

bool OKBridge::withdraw(const std::string& name) {
    return std::erase_if(_held, [&](const auto& held) { return held.first == name; }) > 0;
}

void OKBridge::onConnected() {
    // Must be set before the loop, or `call` would put the held calls back into `_held`.
    _connected = true;
    for (auto& [name, arguments] : std::exchange(_held, {})) call(name, std::move(arguments));
}

}  // namespace game
