#pragma once

#include <map>
#include <memory>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/market/Checkout.h"
#include "game/popup/market/TabController.h"

namespace game {

class ItemContainer;
class Scrollable;

/// The market: avatars, board skins, backgrounds and gold packs for the player or for a friend, and gifts for the
/// table. Its five lists are made once, and follow the player's inventory whether it is open or not.
class Market : public Dialog<MarketArgs>, public Receiver<MarketTabMessage>, public Receiver<PlayerRecordMessage> {
public:
    using enum MarketTab;

    Market();

    void update(const MarketArgs& args) override;
    /// Shows another tab; the mode stays.
    void change(MarketTab tab) { _controller.activate(tab); }
    /// The tab whose list is showing.
    MarketTab tab() const { return _tab; }

    void applyMessage(const MarketTabMessage& message) override { change(message.tab); }
    void applyMessage(const PlayerRecordMessage& message) override;

private:
    template <typename List, typename Patterns>
    List& addList(MarketTab tab, const Patterns& patterns);
    void fillLists();
    void updateInventory(const Inventory& inventory);
    void activate(MarketTab tab);

    std::shared_ptr<View> _orangeItem;
    std::shared_ptr<View> _greenItem;
    std::shared_ptr<View> _wideItem;
    Checkout _checkout;
    TabController _controller;
    std::map<MarketTab, ItemContainer*> _lists;
    MarketTab _tab{};
    Scrollable* _scroller = nullptr;  ///< The list showing, if it scrolls.
    Button* _left = nullptr;
    Button* _right = nullptr;
};

}  // namespace game
