#pragma once

#include "platform/Random.h"

namespace platform {

/// SplitMix64: the same numbers from the same seed on every machine. Not for secrets.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    std::uint32_t next() override {
        std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
    }

private:
    std::uint64_t _state;
};

}  // namespace platform
