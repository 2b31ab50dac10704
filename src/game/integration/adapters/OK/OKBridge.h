#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PageBridge.h"

namespace game {

/// The dialogs of OK's API proxy in the hosting page (`okBridge`; see docs/hosting-page.md). Calls are held until
/// the page reports the connection.
class OKBridge {
public:
    struct Event {
        std::string method;
        std::string result;
        std::string data;
    };

    /// The method that an event names when the confirmation dialog has ended.
    static constexpr const char* CONFIRMATION = "showConfirmation";

    /// `listener` hears how each of the proxy's dialogs ends.
    OKBridge(const std::string& connectionName, std::function<void(const Event&)> listener);
    OKBridge(const OKBridge&) = delete;
    OKBridge& operator=(const OKBridge&) = delete;

    void showInvite(const std::string& text) { call("showInvite", {text}); }
    void showNotification(const std::string& text) { call("showNotification", {text}); }
    void showConfirmation(const std::string& method, const std::string& text, const std::string& signature) {
        call(CONFIRMATION, {method, text, signature});
    }
    /// Takes back the calls of this name that wait for the connection; says whether there were any.
    bool withdraw(const std::string& name);

private:
    using Arguments = platform::PageBridge::Arguments;

    void call(const std::string& name, Arguments arguments);
    void onConnected();

    bool _connected = false;
    std::vector<std::pair<std::string, Arguments>> _held;
    platform::Handle _connection;
    platform::Handle _events;
};

}  // namespace game
