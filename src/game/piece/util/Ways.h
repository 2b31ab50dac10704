#pragma once

#include <algorithm>
#include <array>

#include "game/piece/BoardTypes.h"

namespace game {

/// The slots to which a picked-up checker may go, each listed once.
class Ways {
public:
    /// The four steps of a double, and the tray.
    static constexpr std::size_t CAPACITY = 5;

    /// The rules never give more than `CAPACITY` ways; should they ever, the ones past it are left out rather
    /// than written beyond the list.
    void add(SlotIndex slot) {
        if (contains(slot) || _size == CAPACITY) return;
        _slots[_size++] = slot;
    }

    bool contains(SlotIndex slot) const { return std::find(begin(), end(), slot) != end(); }
    bool empty() const { return _size == 0; }
    const SlotIndex* begin() const { return _slots.data(); }
    const SlotIndex* end() const { return _slots.data() + _size; }

private:
    std::array<SlotIndex, CAPACITY> _slots{};
    std::size_t _size = 0;
};

}  // namespace game
