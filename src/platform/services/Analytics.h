#pragma once

#include <string_view>

namespace platform {

/// A mobile analytics client. Any call may throw.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Sets the tracker up for a property; the hits go to it from then on.
    virtual void startTracker(std::string_view propertyId) = 0;
    virtual void sendEvent(std::string_view category, std::string_view action) = 0;
    virtual void sendScreenView(std::string_view name) = 0;
    virtual void sendException(std::string_view description, bool fatal) = 0;
};

/// The second analytics client, which only counts sessions. Any call may throw.
class Flurry {
public:
    virtual ~Flurry() = default;

    virtual void startSession(std::string_view key) = 0;
};

}  // namespace platform
