#pragma once

#include <string>

#include "platform/Signal.h"

namespace platform {

struct RatingPrompt {
    int eventsUntilPrompt = 0;
    std::string title;
    int timeBeforeReminding = 0;  ///< In the service's own unit.
    std::string message;
    std::string storeId;  ///< Empty where the store is unknown.
};

/// The store's rating prompt, which decides for itself when to show. Any call may throw.
class RatingService {
public:
    virtual ~RatingService() = default;

    virtual void setUp(const RatingPrompt& prompt) = 0;
    virtual void applicationLaunched() = 0;
    virtual void significantEvent() = 0;

    /// The player chose to rate (true) or declined.
    Signal<bool> answered;
};

}  // namespace platform
