/*
 * Keeps both sides' checkers on their slots, with running counters beside them. Stacks change
 * through push and pop, which both call account, so place, move and restack keep the counters in
 * step. A popped checker counts as spare until it is pushed again. Pip totals are not stored but
 * worked out from the stacks on request.
 */
#include "game/piece/Position.h"

namespace game {
namespace {

constexpr int PIPS_FROM_BAR = 25;

int myPipsFrom(SlotIndex slot) {
    if (slots::isPoint(slot)) return slot + 1;
    return slots::isTray(slot) ? 0 : PIPS_FROM_BAR;
}

// In the long variant point 11 gives 23 % 24 + 1 = 24 pips and point 12 gives 1; otherwise point 0
// gives 24 and point 23 gives 1.
int opponentPipsFrom(SlotIndex slot, Variant variant) {
    if (!slots::isPoint(slot)) return myPipsFrom(slot);
    // In the long variant both sides travel the same way round, half a board apart.
    return variant == Variant::LONG ? (slot + slots::POINTS / 2) % slots::POINTS + 1 : slots::POINTS - slot;
}

}  // namespace

void Position::place(SlotIndex slot, Side side, int count) {
    // A request for more checkers than are spare places those there are and drops the rest.
    for (; count > 0 && spare(side) > 0; --count) push(slot, side);
    assert(isConsistent());
}

bool Position::move(Move move) {
    if (!slots::exists(move.from) || !slots::exists(move.to) || (*this)[move.from].empty()) return false;
    push(move.to, pop(move.from));
    assert(isConsistent());
    return true;
}

void Position::restack(const Stacks& wanted) {
    // Every slot is cut back before any is filled, because the checkers taken off here are the
    // spare ones that the second pass puts down.
    for (SlotIndex slot = 0; slot < slots::COUNT; ++slot) {
        const int kept = (*this)[slot].commonBase(wanted[static_cast<std::size_t>(slot)]);
        while ((*this)[slot].size() > kept) pop(slot);
    }
    for (SlotIndex slot = 0; slot < slots::COUNT; ++slot) {
        const Stack& stack = wanted[static_cast<std::size_t>(slot)];
        for (int place = (*this)[slot].size(); place < stack.size(); ++place) {
            if (spare(stack.at(place)) > 0) push(slot, stack.at(place));
        }
    }
    assert(isConsistent());
}

int Position::pips(Side side, Variant variant) const {
    int total = 0;
    for (SlotIndex slot = 0; slot < slots::COUNT; ++slot)
        total +=
            (*this)[slot].count(side) * (side == Side::MY_CHECKER ? myPipsFrom(slot) : opponentPipsFrom(slot, variant));
    return total;
}

int Position::pipShare(Variant variant) const {
    const int mine = pips(Side::MY_CHECKER, variant);
    const int both = mine + pips(Side::OPPONENT_CHECKER, variant);
    // With no pips on either side there is nothing to divide by, so the share is 0.
    return both == 0 ? 0 : mine * 100 / both;
}

bool Position::isConsistent() const {
    const auto standing = [this](Side side, SlotIndex first, SlotIndex last) {
        int total = 0;
        for (SlotIndex slot = first; slot <= last; ++slot) total += (*this)[slot].count(side);
        return total;
    };
    for (const Side side : {Side::MY_CHECKER, Side::OPPONENT_CHECKER}) {
        if (spare(side) < 0 || standing(side, 0, slots::COUNT - 1) + spare(side) != CHECKERS_PER_SIDE) return false;
    }
    return _finalStageCheckers == standing(Side::MY_CHECKER, 0, slots::HOME_TOP) &&
           _brokenCheckerCount == (*this)[slots::MY_BAR].count(Side::MY_CHECKER) &&
           _collected == (*this)[slots::MY_TRAY].count(Side::MY_CHECKER);
}

void Position::push(SlotIndex slot, Side side) {
    _stacks[static_cast<std::size_t>(slot)].push(side);
    account(slot, side, 1);
}

Side Position::pop(SlotIndex slot) {
    const Side side = _stacks[static_cast<std::size_t>(slot)].pop();
    account(slot, side, -1);
    return side;
}

void Position::account(SlotIndex slot, Side side, int change) {
    _spare[static_cast<std::size_t>(side)] -= change;
    // For the opponent only the spare count is kept; the three counters below cover own checkers.
    if (side != Side::MY_CHECKER) return;
    if (slot <= slots::HOME_TOP)
        _finalStageCheckers += change;
    else if (slot == slots::MY_BAR)
        _brokenCheckerCount += change;
    else if (slot == slots::MY_TRAY)
        _collected += change;
}

}  // namespace game
