/*
 * Holds one list of tiles per tab and shows one at a time. An update sets the receiver in the
 * checkout, puts the tiles into buying or sending mode and then picks the tab through the
 * controller, which calls back into activate. Player records reach both the tiles, for what is
 * owned, and the checkout, for ordered gold.
 */
#include "game/popup/market/Market.h"

#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/popup/DialogFactories.h"
#include "game/popup/market/MultiScrollContainer.h"
#include "game/popup/market/ScrollItemContainer.h"
#include "game/popup/market/SingleContainer.h"

namespace game {

DialogPtr<MarketArgs> makeDialog(const MarketArgs&) {
    return std::make_shared<Market>();
}

Market::Market()
    : Dialog("Popup2", "Market"),
      _orangeItem(takeGroup("Orange_List_Item")),
      _greenItem(takeGroup("Green_List_Item")),
      _wideItem(takeGroup("Backgammon_Background")),
      _controller(*this, [this](MarketTab tab) { activate(tab); }) {
    label("Title", "market", {.size = 35});
    button("Close", [this] { close(); });
    _left = &button("Scroll_Left", [this] {
        // The scroller is read at the tap, since it changes with the tab and is null for a list
        // that doesn't scroll.
        if (_scroller) _scroller->left();
    });
    _right = &button("Scroll_Right", [this] {
        if (_scroller) _scroller->right();
    });
    fillLists();
    // The lists have to exist by now, as they are looked up with at, which throws for a missing
    // tab.
    updateInventory(me().inventory());
    // The lists were added after the arrows and would otherwise lie over them.
    _left->bringToFront();
    _right->bringToFront();
}

void Market::update(const MarketArgs& args) {
    _checkout.setSenderPid(args.friendPid);
    // All lists take the mode, not just the one showing, so a later change of tab needs no
    // rearranging.
    for (const auto& [tab, list] : _lists) {
        if (args.friendPid) {
            list->arrangeToSend();
        } else {
            list->arrangeButtons();
        }
    }
    change(args.tab);
}

void Market::applyMessage(const PlayerRecordMessage& message) {
    updateInventory(message.record.inventory);
    _checkout.recordArrived(message.record);
}

template <typename List, typename Patterns>
List& Market::addList(MarketTab tab, const Patterns& patterns) {
    List& list = add<List>(patterns);
    _lists[tab] = &list;
    return list;
}

void Market::fillLists() {
    // This pair is local, but the views it refers to belong to the market and stay alive for the
    // tiles.
    const ListPatterns narrow{*_orangeItem, *_greenItem};
    auto& avatars = addList<MultiScrollContainer>(AVATAR_TYPE, narrow);
    auto& boards = addList<ScrollItemContainer>(BACKGAMMON_TYPE, *_wideItem);
    auto& backgrounds = addList<ScrollItemContainer>(BACKGROUND_TYPE, *_wideItem);
    auto& packs = addList<SingleContainer>(GOLD_TYPE, narrow);
    auto& gifts = addList<MultiScrollContainer>(GIFT_TYPE, narrow);

    // Rows are bound by reference because a tile's action keeps the address of its row; a copy
    // made in the loop would be gone by the time of a tap.
    for (const ItemRow& item : tables::items()) {
        if (item.isfang && Config::IS_RUSSIA) continue;
        switch (item.type) {
            case ItemRow::Type::AVATAR: avatars.addAvatar(_checkout, item); break;
            case ItemRow::Type::BOARD: boards.addItem(_checkout, item); break;
            case ItemRow::Type::BACKGROUND: backgrounds.addItem(_checkout, item); break;
            case ItemRow::Type::GOLD: packs.addPack(_checkout, item); break;
            case ItemRow::Type::UNKNOWN: break;
        }
    }
    for (const GiftRow& gift : tables::gifts()) gifts.addGift(gift);
}

void Market::updateInventory(const Inventory& inventory) {
    // Gold packs and gifts are left out, as they are never owned.
    for (const MarketTab tab : {AVATAR_TYPE, BACKGAMMON_TYPE, BACKGROUND_TYPE}) _lists.at(tab)->update(inventory);
}

void Market::activate(MarketTab tab) {
    // The old list is hidden before the new one is shown, so choosing the current tab again leaves
    // it visible.
    if (const auto shown = _lists.find(_tab); shown != _lists.end()) shown->second->setVisible(false);
    _tab = tab;
    ItemContainer* list = _lists.at(tab);
    list->show();
    _scroller = dynamic_cast<Scrollable*>(list);
    _left->setVisible(_scroller != nullptr);
    _right->setVisible(_scroller != nullptr);
}

}  // namespace game
