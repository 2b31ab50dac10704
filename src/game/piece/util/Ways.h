#pragma once

#include <algorithm>
#include <array>
#include <cassert>

#include "game/piece/BoardTypes.h"

namespace game {

/// The slots to which a picked-up checker may go, each listed once.
class Ways {
public:
    /// The four steps of a double, and the tray.
    static constexpr std::size_t CAPACITY = 5;

    void add(SlotIndex slot) {
        if (contains(slot)) return;
        assert(_size < CAPACITY);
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
