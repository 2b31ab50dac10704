#pragma once

#include <vector>

#include "game/popup/market/MarketItem.h"

namespace game {

/// The list of one tab: its tiles, in the order in which they were added. It begins hidden.
class ItemContainer : public engine::Node {
public:
    /// Shows the list. The tiles build their content at the first time.
    void show();

    void arrangeButtons();
    void arrangeToSend();
    void update(const Inventory& inventory);

protected:
    ItemContainer();

    /// Notes a tile that has been added somewhere below this node.
    void keep(MarketItem& item) { _items.push_back(&item); }
    size_t count() const { return _items.size(); }

private:
    std::vector<MarketItem*> _items;
};

/// The two patterns on which a list's narrow tiles alternate.
struct ListPatterns {
    const View& orange;
    const View& green;

    const View& at(size_t position) const { return position % 2 == 0 ? orange : green; }
};

}  // namespace game
