#pragma once

#include <array>

#include "game/piece/Stack.h"
#include "game/piece/Variant.h"

namespace game {

/// What stands on each slot, with no limit on the number of checkers.
using Stacks = std::array<Stack, slots::COUNT>;

/// Where the thirty checkers stand. A checker that is on no slot is spare: it waits to be placed and is never lost.
class Position {
public:
    const Stack& operator[](SlotIndex slot) const { return _stacks[static_cast<std::size_t>(slot)]; }
    const Stacks& stacks() const { return _stacks; }

    /// Puts up to `count` spare checkers on a slot.
    void place(SlotIndex slot, Side side, int count);

    /// Takes the top checker of one slot to the top of another, whatever the rules say. Returns false and changes
    /// nothing when a slot does not exist or the source is empty.
    bool move(Move move);

    /// Becomes `wanted`, leaving every checker that is already in place. Slots stay short when a side runs out.
    void restack(const Stacks& wanted);

    int spare(Side side) const { return _spare[static_cast<std::size_t>(side)]; }
    int brokenCheckerCount() const { return _brokenCheckerCount; }  ///< Own checkers on the bar.
    int finalStageCheckers() const { return _finalStageCheckers; }  ///< Own checkers in the home.
    int collected() const { return _collected; }                    ///< Own checkers borne off.
    bool isBearingOff() const { return _finalStageCheckers + _collected == CHECKERS_PER_SIDE; }

    /// The pips that a side still has to travel.
    int pips(Side side, Variant variant) const;

    /// The own pips as a whole percentage of both sides' pips: below 50 the local player leads the race.
    int pipShare(Variant variant) const;

    /// Whether each side has its fifteen checkers and the three counters agree with the slots.
    bool isConsistent() const;

    bool operator==(const Position& other) const { return _stacks == other._stacks; }

private:
    void push(SlotIndex slot, Side side);
    Side pop(SlotIndex slot);
    void account(SlotIndex slot, Side side, int change);

    Stacks _stacks{};
    std::array<int, 2> _spare{CHECKERS_PER_SIDE, CHECKERS_PER_SIDE};
    int _brokenCheckerCount = 0;
    int _finalStageCheckers = 0;
    int _collected = 0;
};

}  // namespace game
