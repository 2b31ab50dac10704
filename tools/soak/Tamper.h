#pragma once

#include <optional>
#include <random>
#include <string>

#include "net/TypedMap.h"

namespace soak {

/// Plays a hostile server: of the frames that the stand-in sends, it changes some values and holds some back
/// until after the next. Requests from the client pass untouched, so the stand-in's own account of the game
/// stays sound.
class Tamper {
public:
    explicit Tamper(std::uint64_t seed) : _random(seed) {}

    /// Takes a piece of whole frames and gives what goes on the wire in its place.
    std::string operator()(std::string bytes);

    /// How many frames were changed or held back.
    int count() const { return _count; }
    /// While off, everything passes as it was sent.
    bool enabled = true;

private:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(_random); }

    void mutate(net::TypedMap& map, int depth = 0);
    net::TypedMap::Value strange(const net::TypedMap::Value& value, int depth);
    int strangeNumber();
    std::string strangeText();

    std::mt19937_64 _random;
    std::optional<std::string> _held;
    int _count = 0;
};

}  // namespace soak
