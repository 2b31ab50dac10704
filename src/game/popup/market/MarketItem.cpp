/*
 * Keeps the state of a market tile apart from its content. Ownership and mode may arrive before
 * the tile is built; they are only stored then, and take effect when offer creates the button. A
 * tap is recognised from raw touches and runs the action chosen by the constructor, a purchase or
 * a gift.
 */
#include "game/popup/market/MarketItem.h"

#include <algorithm>
#include <utility>

#include "game/app/Layout.h"
#include "game/popup/market/Checkout.h"

namespace game {
namespace {

/// How far a finger may wander and still have tapped.
constexpr float TAP_SLOP = 10;

}  // namespace

MarketItem::MarketItem(const View& pattern, std::string name) : View(std::move(name)), _pattern(pattern) {
    setBox(pattern.box());
}

MarketItem::MarketItem(const View& pattern, Checkout& checkout, const ItemRow& item)
    : MarketItem(pattern, "Item_" + std::to_string(item.id)) {
    if (item.type != ItemRow::Type::GOLD) _itemId = item.id;
    // Ownership is read through the tile at the tap, not fixed here, so a later inventory counts.
    _action = [this, &checkout, &item] { checkout.buy(item, _owned); };
}

MarketItem::MarketItem(const View& pattern, const GiftRow& gift)
    : MarketItem(pattern, "Gift_" + std::to_string(gift.id)) {
    _isGift = true;
    _action = [&gift] { Checkout::sendGift(gift); };
}

void MarketItem::build() {
    // The flag is set as it is read, so a second call returns before copying the pattern again.
    if (std::exchange(_built, true)) return;
    Layout::copySprite(_pattern, *this);
    buildContent();
}

void MarketItem::arrangeButton() {
    _toFriend = false;
    showState();
}

void MarketItem::arrangeToSend() {
    _toFriend = true;
    showState();
}

void MarketItem::update(const Inventory& inventory) {
    // An empty item id equals no entry's id, which keeps gold packs unowned.
    const auto entry = std::find_if(inventory.begin(), inventory.end(),
                                    [this](const InventoryEntry& held) { return held.itemId == _itemId; });
    _owned = entry != inventory.end();
    _inUse = _owned && entry->used;
    showState();
}

void MarketItem::offer(std::vector<engine::Node*> priceParts) {
    _priceParts = std::move(priceParts);
    // A button's own action would run at the end of a drag too.
    _buyButton = &button("Buy_Button", "buy", {}, {.marginY = 1, .size = 20});
    // This resets the tap area to the button, so actOnWholeTile has to be called after offer.
    _tapArea = _buyButton;
    hold(onTouch([this](const engine::Touch& touch) { touched(touch); }));
    showState();
}

void MarketItem::actOnWholeTile() {
    _tapArea = this;
    setHandCursor(true);
}

void MarketItem::showState() {
    // There is no button before offer, so the flags just wait.
    if (!_buyButton) return;
    const bool sending = _toFriend || _isGift;
    const bool ticked = _inUse && !sending;
    // An article in use shows only the tick. Owned but unused, it shows "use" without a price;
    // when sending, price and "send" appear whatever is owned.
    for (engine::Node* part : _priceParts) part->setVisible(sending || !_owned);
    image("Tick").setVisible(ticked);
    _buyButton->setVisible(!ticked);
    _buyButton->changeText(sending ? "send" : _owned ? "use" : "buy");
}

void MarketItem::touched(const engine::Touch& touch) {
    using engine::TouchPhase;
    if (touch.phase == TouchPhase::BEGAN && _tapArea->contains(*touch.target)) _tap = touch.id;
    if (_tap != touch.id) return;

    // Both points are converted with the tile's present position, so distance is in the tile's own
    // units. A move of 6 by 8 is exactly 10 and still a tap.
    const bool strayed = (globalToLocal(touch.position) - globalToLocal(touch.start)).length() > TAP_SLOP;
    const bool ended = touch.phase == TouchPhase::ENDED;
    // A touch that strayed is forgotten for good, and coming back to the start doesn't revive it.
    if (strayed || ended || touch.phase == TouchPhase::CANCELLED) _tap.reset();
    if (ended && !strayed) _action();
}

}  // namespace game
