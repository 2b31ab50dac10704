/*
 * Answers the game's questions about its device from a script service: the facts are read once at
 * construction, web addresses are opened by the script, and changes of page visibility are passed
 * on through `activeChanged`.
 */
#pragma once

#include "platform/Device.h"
#include "platform/Url.h"
#include "platform/web/Script.h"

namespace platform {

/// A page neither ends itself nor holds the screen awake, and it has no identifiers.
class BrowserDevice final : public Device {
public:
    BrowserDevice() { _device.call<void>("watchVisibility", _visibility.value); }

    const DeviceFacts& facts() const override { return _facts; }
    bool openAddress(const std::string& address) override {
        // Anything but a web address is refused before the script sees it; true means only that
        // the address was handed over.
        if (!url::isWebAddress(address)) return false;
        _device.call<void>("open", address);
        return true;
    }
    void keepAwake(bool) override {}
    void quit() override {}

private:
    script::Value _device = script::service("device");
    // Members are initialised in the order they are declared, so `_device` must stay above this
    // one, which reads the language from it.
    DeviceFacts _facts{
        .description = "Browser", .architecture = "wasm", .language = _device["language"].as<std::string>()};
    script::Function _visibility =
        script::function([this](const script::Value& visible) { activeChanged.emit(visible.as<bool>()); });
};

}  // namespace platform
