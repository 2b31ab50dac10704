#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/piece/Position.h"

namespace game {

/// A position as the server writes it, in the reader's frame: "0.115;23.015;" is fifteen checkers of seat 1 on
/// slot 0 and fifteen of seat 0 on slot 23.
///
/// A later item for a slot replaces an earlier one, with one exception: in the arabic variant an item of one
/// checker followed by an item of the other seat for the same point ("7.11;7.02") is a pinned checker.
class BoardState {
public:
    /// Nothing for a text with a malformed item, a seat other than 0 and 1, or a count that no side has.
    /// Items for slots that do not exist are skipped, and an item without a slot ends the text.
    static std::optional<BoardState> parse(std::string_view text);

    static std::string write(const Position& position, int mySeat);

    /// What stands on each slot for the player at `mySeat`.
    Stacks stacks(Variant variant, int mySeat) const;

private:
    struct Item {
        SlotIndex slot;
        int seat;
        int count;
    };

    std::vector<Item> _items;
};

}  // namespace game
