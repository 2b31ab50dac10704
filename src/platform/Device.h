#pragma once

#include <string>

#include "platform/Signal.h"

namespace platform {

struct DeviceFacts {
    std::string description;    ///< Names the system: a phone's contains "iOS" or "Android".
    std::string architecture;   ///< "ARM" on phones and tablets.
    std::string language;       ///< Two letters, as in "tr".
    bool turkishStore = false;  ///< The Android build for the Turkish store.
    std::string deviceId;       ///< Stable for this installation; empty where there is none.
    std::string advertisingId;  ///< Empty where there is none.
};

/// The machine that the program runs on, and the application's life on it.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;

    /// Opens an http or https address in the browser; answers false for any other.
    virtual bool openAddress(const std::string& address) = 0;
    virtual void keepAwake(bool on) = 0;
    /// Ends the application after the current frame.
    virtual void quit() = 0;

    /// The application came to the foreground (true) or left it.
    Signal<bool> activeChanged;
    Signal<> backPressed;
};

}  // namespace platform
