/*
 * Keeps the board as checker counts per seat, each in that seat's own frame, plus a bit for each
 * pinned checker. `mirror` is the bridge between the frames: `parse`, `state` and `apply` use it
 * to reach the rival's side of a point. Counts and pin bits must change together, because `holds`
 * reads both to tell whose checker is on top.
 */
#include "standin/rules/Position.h"

#include <charconv>
#include <numeric>

namespace standin {
namespace {

// In the order of the Variant enumerators, because the index is cast to the enum and back.
constexpr std::array<std::string_view, 3> VARIANT_NAMES{"classic", "long", "arabic"};

// The whole text must be a number: empty text, "12a" and negative values give none.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Variant> variantNamed(std::string_view name) {
    for (size_t i = 0; i < VARIANT_NAMES.size(); ++i) {
        if (VARIANT_NAMES[i] == name) {
            return static_cast<Variant>(i);
        }
    }
    return std::nullopt;
}

std::string nameOf(Variant variant) {
    return std::string(VARIANT_NAMES.at(static_cast<size_t>(variant)));
}

Position::Position(Variant variant) : _variant(variant) {
    // Both seats get the same numbers, as each has its own frame; 2 + 5 + 3 + 5 makes the 15
    // checkers.
    for (auto& side : _counts) {
        if (variant == Variant::CLASSIC) {
            side[HEAD] = 2;
            side[12] = 5;
            side[7] = 3;
            side[5] = 5;
        } else {
            side[HEAD] = CHECKERS;
        }
    }
}

// Items read slot, dot, one digit of seat, then the count: "23.02;" is two checkers of seat 0 on
// slot 23. The last semicolon may be missing.
std::optional<Position> Position::parse(Variant variant, Seat viewer, std::string_view state) {
    Position position(variant);
    position._counts = {};
    while (!state.empty()) {
        const std::string_view item = state.substr(0, state.find(';'));
        state.remove_prefix(std::min(item.size() + 1, state.size()));
        const size_t dot = item.find('.');
        if (dot == std::string_view::npos || item.size() < dot + 3) {
            return std::nullopt;
        }
        const auto slot = number(item.substr(0, dot));
        const auto seat = number(item.substr(dot + 1, 1));
        const auto checkers = number(item.substr(dot + 2));
        // The ranges are checked before `mirror` and `place` index with these values.
        if (!slot || !seat || !checkers || *slot >= SLOTS || *seat > 1 || *checkers > CHECKERS ||
            !position.place(*seat, *seat == viewer ? *slot : position.mirror(*slot), *checkers)) {
            return std::nullopt;
        }
    }
    for (auto& side : position._counts) {
        // If 13 checkers of a seat are listed, the other 2 go to its tray; more than 15 is
        // refused.
        const int missing = CHECKERS - std::accumulate(side.begin(), side.end(), 0);
        if (missing < 0) {
            return std::nullopt;
        }
        side[TRAY] += missing;
    }
    return position;
}

// In its own frame a seat uses just BAR and TRAY beyond the points; 25 and 27 are the rival's,
// seen from here.
bool Position::place(Seat seat, int slot, int checkers) {
    if (slot >= POINTS && slot != BAR && slot != TRAY) {
        return false;
    }
    // Whoever is listed second on a shared point is on top. That takes the arabic variant, a lone
    // rival, and none of the seat's own checkers there already.
    if (slot < POINTS && checkers > 0 && rivals(seat, slot) > 0) {
        if (_variant != Variant::ARABIC || rivals(seat, slot) > 1 || count(seat, slot) > 0) {
            return false;
        }
        _pinned[other(seat)].set(mirror(slot));
    }
    _counts[seat][slot] += checkers;
    return true;
}

std::string Position::state(Seat viewer) const {
    std::string text;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const Seat bottom = isPinned(viewer, slot) ? viewer : other(viewer);
        for (const Seat seat : {bottom, other(bottom)}) {
            if (const int checkers = count(seat, seat == viewer ? slot : mirror(slot))) {
                text += std::to_string(slot) + '.' + std::to_string(seat) + std::to_string(checkers) + ';';
            }
        }
    }
    return text;
}

// Its own inverse in each variant. Point 23 becomes 11 in the long variant, where both sides
// travel the same way round, and 0 in the others.
int Position::mirror(int slot) const {
    if (slot < 0) {
        return slot;
    }
    if (slot >= POINTS) {
        return slot ^ 1;  // the two bars and the two trays are neighbours
    }
    return _variant == Variant::LONG ? (slot + POINTS / 2) % POINTS : POINTS - 1 - slot;
}

int Position::inHome(Seat seat) const {
    const auto& side = _counts.at(seat);
    return std::accumulate(side.begin(), side.begin() + HOME_POINTS, 0);
}

// A checker on point 0 still needs one pip to leave, and one on the bar needs 25.
int Position::pips(Seat seat) const {
    int total = 0;
    for (int slot = 0; slot <= BAR; ++slot) {
        total += count(seat, slot) * (slot + 1);
    }
    return total;
}

bool Position::apply(Seat seat, Move move) {
    const Seat rival = other(seat);
    // When the last checker leaves a point, a rival pinned beneath it is free again.
    if (--_counts.at(seat).at(move.from) == 0) {
        _pinned[rival].reset(mirror(move.from));
    }
    ++_counts.at(seat).at(move.to);
    if (move.to >= POINTS || rivals(seat, move.to) == 0) {
        return false;
    }
    if (_variant == Variant::ARABIC) {
        _pinned[rival].set(mirror(move.to));
        return false;
    }
    // Sends a single checker to the bar, so the caller must have made sure that no more than one
    // rival stands there.
    --_counts[rival][mirror(move.to)];
    ++_counts[rival][BAR];
    return true;
}

}  // namespace standin
