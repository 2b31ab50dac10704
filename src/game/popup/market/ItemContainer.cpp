/*
 * Passes the calls for a whole tab on to its tiles, through pointers that the derived lists
 * register with keep.
 */
#include "game/popup/market/ItemContainer.h"

namespace game {

ItemContainer::ItemContainer() : Node("List") {
    setVisible(false);
}

void ItemContainer::show() {
    // Content is built before the list becomes visible; tiles already built ignore the call.
    for (MarketItem* item : _items) item->build();
    setVisible(true);
}

void ItemContainer::arrangeButtons() {
    for (MarketItem* item : _items) item->arrangeButton();
}

void ItemContainer::arrangeToSend() {
    for (MarketItem* item : _items) item->arrangeToSend();
}

void ItemContainer::update(const Inventory& inventory) {
    for (MarketItem* item : _items) item->update(inventory);
}

}  // namespace game
