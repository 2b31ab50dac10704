#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

enum class Variant { CLASSIC, LONG, ARABIC };

std::optional<Variant> variantNamed(std::string_view name);
std::string nameOf(Variant variant);

/// 0 or 1.
using Seat = int;
constexpr Seat NO_SEAT = -1;
constexpr Seat other(Seat seat) {
    return 1 - seat;
}

/// A checker's way from one slot to another, in the frame of one player.
struct Move {
    int from = -1;
    int to = -1;
    bool operator==(const Move&) const = default;
};

/// Where the thirty checkers stand. Each seat's checkers are addressed in that seat's own frame: they travel
/// from point 23 down to 0, enter from BAR and leave to TRAY.
class Position {
public:
    static constexpr int POINTS = 24;
    static constexpr int HOME_POINTS = 6;
    static constexpr int HEAD = 23;
    static constexpr int BAR = 24;
    static constexpr int TRAY = 26;
    static constexpr int SLOTS = 28;
    static constexpr int CHECKERS = 15;

    /// The start position.
    explicit Position(Variant variant);

    /// Reads a board state string written in `viewer`'s frame. Checkers that it leaves out count as borne off.
    /// Gives none for a string that describes no possible position.
    static std::optional<Position> parse(Variant variant, Seat viewer, std::string_view state);

    /// The board state string in `viewer`'s frame. A pinned checker comes before the checkers on top of it.
    std::string state(Seat viewer) const;

    Variant variant() const { return _variant; }

    /// The same slot as the other player numbers it.
    int mirror(int slot) const;
    Move mirror(Move move) const { return {mirror(move.from), mirror(move.to)}; }

    int count(Seat seat, int slot) const { return _counts.at(seat).at(slot); }
    /// How many of the other seat's checkers stand on `seat`'s point.
    int rivals(Seat seat, int point) const { return count(other(seat), mirror(point)); }
    bool isPinned(Seat seat, int slot) const { return _pinned.at(seat).test(slot); }
    /// Whether the top checker of the slot is `seat`'s.
    bool holds(Seat seat, int slot) const { return count(seat, slot) > 0 && !isPinned(seat, slot); }
    int inHome(Seat seat) const;
    int pips(Seat seat) const;

    /// Moves one checker without asking whether the rules allow it, hitting or pinning a lone rival on the
    /// landing point. Returns whether a checker went to the bar.
    bool apply(Seat seat, Move move);

    bool operator==(const Position&) const = default;

private:
    bool place(Seat seat, int slot, int checkers);

    Variant _variant;
    std::array<std::array<int, SLOTS>, 2> _counts{};
    std::array<std::bitset<SLOTS>, 2> _pinned{};
};

}  // namespace standin
