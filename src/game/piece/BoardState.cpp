/*
 * Translates between the server's text and the stacks of a position. parse checks each item and
 * keeps the items in their order, and stacks replays them in that order for one seat. write
 * produces the same format, so the order in which it lists the two sides of a slot matters to
 * stacks.
 */
#include "game/piece/BoardState.h"

#include <charconv>

namespace game {
namespace {

// The whole text must be a number: "5x" stops early and "" or an overflow gives an error, so each
// yields nothing. A minus sign is accepted, which is why parse tests the count for being negative.
std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<BoardState> BoardState::parse(std::string_view text) {
    BoardState state;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find(';'));
        // The last item may lack its semicolon; the minimum then keeps the removal within the
        // text.
        text.remove_prefix(std::min(item.size() + 1, text.size()));
        if (item.empty() || item.front() == '.') break;

        const std::size_t stop = item.find('.');
        // At least one digit must follow the seat. "7.11" has its dot at 1 and 4 characters, so 3
        // < 4 passes, while "7.1" fails with 3 >= 3.
        if (stop == std::string_view::npos || stop + 2 >= item.size()) return std::nullopt;
        const auto slot = parseNumber(item.substr(0, stop));
        const auto count = parseNumber(item.substr(stop + 2));
        const int seat = item[stop + 1] - '0';
        // This comes before the other checks, so an item for an unknown slot is skipped even if
        // its seat or count is malformed.
        if (slot && !slots::exists(*slot)) continue;
        if (!slot || !count || !isSeat(seat) || *count < 0 || *count > CHECKERS_PER_SIDE) return std::nullopt;
        state._items.push_back({*slot, seat, *count});
    }
    return state;
}

std::string BoardState::write(const Position& position, int mySeat) {
    std::string text;
    for (SlotIndex slot = 0; slot < slots::COUNT; ++slot) {
        const Stack& stack = position[slot];
        const Side top = stack.owner();
        // The side underneath is written first, because stacks recognises a pinned checker only
        // when its item precedes that of the side on top.
        for (const Side side : {opposite(top), top}) {
            if (stack.empty() || stack.count(side) == 0) continue;
            const int seat = side == Side::MY_CHECKER ? mySeat : otherSeat(mySeat);
            text += std::to_string(slot) + '.' + std::to_string(seat) + std::to_string(stack.count(side)) + ';';
        }
    }
    return text;
}

Stacks BoardState::stacks(Variant variant, int mySeat) const {
    Stacks stacks{};
    for (const Item& item : _items) {
        Stack& stack = stacks[static_cast<std::size_t>(item.slot)];
        const Side side = item.seat == mySeat ? Side::MY_CHECKER : Side::OPPONENT_CHECKER;
        // With "7.11;7.02" read by seat 0, the first item leaves one opponent checker; the second
        // finds size 1 and another owner, so two own checkers go on top of it. In other variants
        // the slot is emptied first and holds just the two.
        const bool pins =
            variant == Variant::ARABIC && slots::isPoint(item.slot) && stack.size() == 1 && stack.owner() != side;
        if (!pins) stack = {};
        for (int placed = 0; placed < item.count; ++placed) stack.push(side);
    }
    return stacks;
}

}  // namespace game
