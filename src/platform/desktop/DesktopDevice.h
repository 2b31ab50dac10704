/*
 * Holds the device facts and a quit flag: `quit()` merely raises the flag, and a loop that polls
 * `quitting()` ends at its next check.
 */
#pragma once

#include "platform/Device.h"
#include "platform/desktop/DesktopOptions.h"

namespace platform {

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const DesktopOptions& options);

    const DeviceFacts& facts() const override { return _facts; }
    bool openAddress(const std::string& address) override;
    void keepAwake(bool on) override;
    void quit() override { _quitting = true; }

    bool quitting() const { return _quitting; }

private:
    DeviceFacts _facts;
    bool _quitting = false;
};

}  // namespace platform
