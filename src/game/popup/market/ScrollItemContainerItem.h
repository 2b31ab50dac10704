#pragma once

#include "game/popup/market/MarketItem.h"

namespace game {

/// The wide tile of a board skin or a background. All of it takes taps.
class ScrollItemContainerItem : public MarketItem {
public:
    ScrollItemContainerItem(const View& pattern, Checkout& checkout, const ItemRow& item)
        : MarketItem(pattern, checkout, item), _item(item) {}

private:
    void buildContent() override;

    const ItemRow& _item;
};

}  // namespace game
