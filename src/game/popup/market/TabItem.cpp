/*
 * Binds one tab to its layout group: it passes on presses, sets the icon and label once, and later
 * swaps the active and inactive images.
 */
#include "game/popup/market/TabItem.h"

#include "game/app/Language.h"

namespace game {

TabItem::TabItem(MarketTab id, View& group, std::string_view key, std::function<void()> choose)
    : _id(id), _group(group), _press(group.onPress(std::move(choose))) {
    group.setHandCursor(true);
    const std::string ownIcon = "Tab_Icon_" + std::to_string(id);
    // Icons are matched by name, so for id 2 "Tab_Icon_2" stays and its siblings are hidden.
    for (const auto& icon : group.group("Icons").children()) icon->setVisible(icon->name() == ownIcon);

    const float size = Language::isArabic() ? 26 : 20;
    group.label("Label_Holder", key,
                {.size = size, .color = engine::BLACK, .align = engine::HAlign::RIGHT, .oneLine = true});
}

void TabItem::setActive(bool active) {
    _group.image("Tab_Active").setVisible(active);
    _group.image("Tab_Inactive").setVisible(!active);
}

}  // namespace game
