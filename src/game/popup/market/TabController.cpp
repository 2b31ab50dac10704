/*
 * Creates the tabs from a table of ids and text keys, and on a press or an outside call to
 * activate() updates them all, so that the previous tab goes inactive.
 */
#include "game/popup/market/TabController.h"

#include <utility>

namespace game {
namespace {

constexpr std::pair<MarketTab, std::string_view> LABELS[] = {
    {AVATAR_TYPE, "avatar"}, {BACKGAMMON_TYPE, "backgammon"}, {BACKGROUND_TYPE, "background"}, {GOLD_TYPE, "gold"},
    {GIFT_TYPE, "gifts"},
};

}  // namespace

TabController::TabController(View& dialog, std::function<void(MarketTab)> activated)
    : _activated(std::move(activated)) {
    for (const auto& [id, key] : LABELS) {
        _items.emplace_back(id, dialog.group("Tab_" + std::to_string(id)), key, [this, id = id] { activate(id); });
    }
}

void TabController::activate(MarketTab id) {
    for (TabItem& item : _items) {
        item.setActive(item.id() == id);
        // This also runs when the tab was active already, and before the tabs after it in the list
        // have been updated.
        if (item.id() == id) _activated(id);
    }
}

}  // namespace game
