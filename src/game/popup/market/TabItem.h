#pragma once

#include <functional>
#include <string_view>

#include "game/popup/PopupArgs.h"
#include "game/ui/View.h"

namespace game {

/// One tab of the market, over its group of the layout.
class TabItem {
public:
    /// `choose` runs as soon as a touch begins on the tab.
    TabItem(MarketTab id, View& group, std::string_view key, std::function<void()> choose);

    MarketTab id() const { return _id; }
    void setActive(bool active);

private:
    MarketTab _id;
    View& _group;
    platform::Handle _press;
};

}  // namespace game
