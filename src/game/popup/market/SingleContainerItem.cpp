/*
 * Fills a gold pack's tile with its price, its picture and its amount of gold, which is written
 * anew when the language changes.
 */
#include "game/popup/market/SingleContainerItem.h"

#include "game/app/Assets.h"
#include "game/app/Language.h"

namespace game {
namespace {

constexpr float PICTURE_RISE = 20;

}  // namespace

void SingleContainerItem::buildContent() {
    // The row's image only decides whether the tile is filled at all. The picture comes from the
    // ordinal: 3 gives "market/gold/gold3".
    if (_pack.image.empty()) return showComingSoon();

    showPrice(_pack.price, Currency::ZUZ);
    showPicture(Assets::getImage("Collection", "market/gold/gold" + std::to_string(_ordinal)), PICTURE_RISE);

    image("Amount_Plate").setVisible(true);
    engine::TextField& amount = text("Amount_Holder", "", {.color = engine::BLACK, .oneLine = true});
    const auto showAmount = [this, &amount] {
        amount.setText(std::to_string(_pack.gold) + " " + Language::getText("goldInMarket"));
    };
    showAmount();
    hold(Language::onChange(showAmount));
}

}  // namespace game
