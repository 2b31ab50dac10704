/*
 * Gives the client device facts that a test can change, and records what the client asks of the
 * device.
 */
#pragma once

#include <vector>

#include "platform/Device.h"
#include "platform/Url.h"

namespace support {

class FakeDevice final : public platform::Device {
public:
    explicit FakeDevice(platform::DeviceFacts facts) : _facts(std::move(facts)) {}

    const platform::DeviceFacts& facts() const override { return _facts; }
    // Changes the same object that the const overload returns, so the client's next look at the
    // facts sees them.
    platform::DeviceFacts& facts() { return _facts; }
    bool openAddress(const std::string& address) override {
        // A refused address leaves no trace in `opened`.
        if (!platform::url::isWebAddress(address)) return false;
        opened.push_back(address);
        return true;
    }
    void keepAwake(bool on) override { awake = on; }
    void quit() override { hasQuit = true; }

    std::vector<std::string> opened;
    bool awake = false;
    bool hasQuit = false;

private:
    platform::DeviceFacts _facts;
};

}  // namespace support
