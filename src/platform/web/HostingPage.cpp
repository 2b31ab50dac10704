/*
 * Connects the program with the page around it: parameters are copied once at construction, calls
 * and scripts bring text back, and callbacks stay on offer until their handle goes.
 */
#include "platform/web/HostingPage.h"

#include <memory>

namespace platform {

using script::Value;

HostingPage::HostingPage() {
    const std::vector<std::string> namesAndValues = script::toTexts(_page["parameters"]);
    // Names and values alternate, so six entries make three parameters; a seventh, a name without
    // a value, is passed over.
    for (size_t i = 0; i + 1 < namesAndValues.size(); i += 2) _parameters[namesAndValues[i]] = namesAndValues[i + 1];
}

std::optional<std::string> HostingPage::call(const std::string& function, const Arguments& arguments) {
    return script::toText(_page.call<Value>("call", function, Value::array(arguments)));
}

std::optional<std::string> HostingPage::runScript(const std::string& script) {
    return script::toText(_page.call<Value>("run", script));
}

Handle HostingPage::addCallback(const std::string& name, std::function<void(const Arguments&)> callback) {
    auto function = std::make_shared<script::Function>(script::function(
        [callback = std::move(callback)](const Value& arguments) { callback(script::toTexts(arguments)); }));
    // The page's function is withdrawn before the closure lets go of `function`.
    return Handle([function, withdraw = _page.call<Value>("offer", name, function->value)]() mutable { withdraw(); });
}

}  // namespace platform
