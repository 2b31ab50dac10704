#pragma once

#include <bit>
#include <cassert>
#include <compare>
#include <cstdint>

#include "game/piece/BoardTypes.h"

namespace game {

/// The checkers on one slot, bottom first. Both sides share a slot when a checker is pinned.
class Stack {
public:
    int size() const { return _size; }
    bool empty() const { return _size == 0; }

    /// The side of the checker at `place`, counted from 0 at the bottom.
    Side at(int place) const { return (_opponents >> place & 1u) != 0 ? Side::OPPONENT_CHECKER : Side::MY_CHECKER; }
    Side owner() const { return empty() ? Side::NO_CHECKER : at(_size - 1); }
    bool hasOpponentChecker() const { return owner() == Side::OPPONENT_CHECKER; }

    int count(Side side) const {
        const int opponents = std::popcount(_opponents);
        return side == Side::OPPONENT_CHECKER ? opponents : _size - opponents;
    }

    void push(Side side) {
        assert(side != Side::NO_CHECKER && _size < 2 * CHECKERS_PER_SIDE);
        if (side == Side::OPPONENT_CHECKER) _opponents |= 1u << _size;
        ++_size;
    }

    Side pop() {
        assert(!empty());
        const Side side = owner();
        _opponents &= ~(1u << --_size);
        return side;
    }

    /// How many checkers from the bottom up are of the same sides in both stacks.
    int commonBase(const Stack& other) const {
        int place = 0;
        while (place < _size && place < other._size && at(place) == other.at(place)) ++place;
        return place;
    }

    auto operator<=>(const Stack&) const = default;

private:
    std::uint32_t _opponents = 0;  ///< Bit n is set when the checker at place n is the opponent's.
    int _size = 0;
};

}  // namespace game
