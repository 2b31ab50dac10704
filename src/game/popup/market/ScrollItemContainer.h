/*
 * Builds a tile for each row handed to addItem() and leaves its placing to Scrollable::append().
 */
#pragma once

#include "game/popup/market/ScrollItemContainerItem.h"
#include "game/popup/market/Scrollable.h"

namespace game {

/// The list of board skins, or of backgrounds.
class ScrollItemContainer : public Scrollable {
public:
    explicit ScrollItemContainer(const View& pattern) : Scrollable(pattern, 0, GAP), _pattern(pattern) {}

    void addItem(Checkout& checkout, const ItemRow& item) {
        append(std::make_shared<ScrollItemContainerItem>(_pattern, checkout, item));
    }

private:
    static constexpr float GAP = 10;

    // Kept by reference and read again by each addItem(), so the pattern must outlive the list.
    const View& _pattern;
};

}  // namespace game
