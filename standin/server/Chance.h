#pragma once

#include <random>

#include "platform/Random.h"

namespace standin {

/// Seeded chance that comes out the same with every standard library.
class Chance final : public platform::Random {
public:
    explicit Chance(std::uint32_t seed) : _engine(seed) {}

    std::uint32_t next() override { return static_cast<std::uint32_t>(_engine()); }

    int die() { return 1 + below(6); }

    /// One element of a container that is not empty.
    template <typename Container>
    typename Container::value_type pick(const Container& choices) {
        return choices[below(static_cast<int>(choices.size()))];
    }

private:
    std::mt19937 _engine;
};

}  // namespace standin
