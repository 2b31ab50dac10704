/*
 * Fills a tile with the picture of a board skin or background and its price, and makes the whole
 * tile respond to taps.
 */
#include "game/popup/market/ScrollItemContainerItem.h"

#include "game/app/Assets.h"

namespace game {

void ScrollItemContainerItem::buildContent() {
    const bool isBoard = _item.type == ItemRow::Type::BOARD;
    // A board is found by its atlas name, anything else by its full image name: atlas "x" gives
    // "market/backgammon/x".
    const std::string region = isBoard ? "market/backgammon/" + _item.atlas : "market/background/" + _item.fullImage;
    group("Image_Holder").addChild(Assets::getImage("Collection", region));

    const TextLook look{.size = 22, .color = engine::BLACK, .align = engine::HAlign::LEFT, .oneLine = true};
    engine::Node& price = text({70, 0, 50, 40}, std::to_string(_item.price), look);
    offer({&image("Gold_Price_Tag"), &image("Small_Gem"), &price});
    actOnWholeTile();
}

}  // namespace game
