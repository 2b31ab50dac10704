/*
 * Plays the page around the program: outgoing calls and scripts are recorded and answered as the
 * test has set up, and incoming calls reach the program's callbacks through the clock.
 */
#include "support/FakePage.h"

namespace support {

FakePage::Answer FakePage::call(const std::string& function, const Arguments& arguments) {
    calls.push_back({function, arguments});
    const auto scripted = functions.find(function);
    return scripted == functions.end() ? "" : scripted->second(arguments);
}

FakePage::Answer FakePage::runScript(const std::string& script) {
    scripts.push_back(script);
    return scriptRunner ? scriptRunner(script) : "";
}

platform::Handle FakePage::addCallback(const std::string& name, std::function<void(const Arguments&)> callback) {
    // Erasing first makes this the only listener under the name, not one more on the same signal.
    _callbacks.erase(name);
    return _callbacks[name].connect(std::move(callback));
}

void FakePage::callBack(const std::string& name, Arguments arguments) {
    // The name is looked up on delivery, so a callback added in the meantime still hears the call.
    _deliveries.push_back(
        _clock.after(0, [this, name, arguments = std::move(arguments)] { _callbacks[name].emit(arguments); }));
}

bool FakePage::hasCallback(const std::string& name) const {
    const auto found = _callbacks.find(name);
    // An entry alone proves nothing: delivering to an unknown name creates one without listeners.
    return found != _callbacks.end() && found->second.hasListeners();
}

std::vector<FakePage::Arguments> FakePage::callsOf(const std::string& function) const {
    std::vector<Arguments> found;
    for (const Call& call : calls) {
        if (call.function == function) found.push_back(call.arguments);
    }
    return found;
}

}  // namespace support
