#pragma once

#include <functional>
#include <vector>

#include "game/popup/market/TabItem.h"

namespace game {

/// The market's strip of five tabs, of which at most one is active.
class TabController {
public:
    /// `dialog` holds the tabs' groups; `activated` is told of each tab that becomes active.
    TabController(View& dialog, std::function<void(MarketTab)> activated);
    TabController(const TabController&) = delete;
    TabController& operator=(const TabController&) = delete;

    /// An id that no tab has leaves them all inactive.
    void activate(MarketTab id);

private:
    std::function<void(MarketTab)> _activated;
    std::vector<TabItem> _items;
};

}  // namespace game
