#pragma once

#include <cstdint>

#include "platform/Types.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    /// Steady time since some moment near the start of the process.
    virtual Milliseconds now() const = 0;
    /// Calendar time: milliseconds since 1970 (UTC).
    virtual std::int64_t unixMilliseconds() const = 0;
};

}  // namespace platform
