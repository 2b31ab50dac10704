/*
 * Arranges the optional parts of a narrow tile around its article. Both ways of presenting it,
 * with a price or as coming soon, first hide all those parts and then bring back their own. The
 * price parts return through offer, which from then on shows them by the tile's state.
 */
#include "game/popup/market/ListItem.h"

#include <algorithm>
#include <numbers>

namespace game {
namespace {

// These are turns of -36 and -18 degrees.
constexpr float PRICE_TURN = -std::numbers::pi_v<float> / 5;
constexpr float COMING_SOON_TURN = -std::numbers::pi_v<float> / 10;

}  // namespace

void ListItem::showPrice(int price, Currency currency) {
    hideParts();
    engine::Node& figure = text({0, 60, box().width / 2, 30}, std::to_string(price),
                                {.size = 20, .color = engine::BLACK, .oneLine = true});
    figure.setRotation(PRICE_TURN);
    offer({&image("Golden"), &image(currency == Currency::ZUZ ? "Small_Gem" : "Small_Gold"), &figure});
}

void ListItem::showComingSoon() {
    hideParts();
    // Without a call of offer the tile has no buy button to react, so the pattern's button is
    // hidden here and later state changes leave the tile as it is.
    image("Buy_Button").setVisible(false);
    image("Coming_Soon").setVisible(true);
    image("Inactive_List").setVisible(true);
    label({0, 100, box().width, 30}, "comingSoon", {.color = engine::BLACK}).setRotation(COMING_SOON_TURN);
}

void ListItem::showPicture(const std::shared_ptr<engine::Node>& picture, float rise) {
    picture->setName("Picture");
    picture->centerPivot();
    picture->setPosition(box().width / 2, box().height / 2 - rise);
    // Inserting at the sash's own index pushes the sash up by one: with the sash at 3, the picture
    // takes 3 and the sash moves to 4, drawn over it.
    const auto sash = std::find(children().begin(), children().end(), image("Golden").shared_from_this());
    addChildAt(picture, static_cast<size_t>(sash - children().begin()));
}

void ListItem::hideParts() {
    for (const char* part :
         {"Golden", "Small_Gem", "Small_Gold", "Amount_Plate", "Tick", "Coming_Soon", "Inactive_List"}) {
        image(part).setVisible(false);
    }
}

}  // namespace game
