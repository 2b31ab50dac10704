#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    virtual ~Random() = default;

    virtual std::uint32_t next() = 0;

    /// A whole number from 0 to `bound` - 1; `bound` is positive.
    int below(int bound) { return static_cast<int>((std::uint64_t{next()} * static_cast<std::uint64_t>(bound)) >> 32); }
};

}  // namespace platform
