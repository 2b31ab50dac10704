#pragma once

#include <memory>

#include "game/popup/market/MarketItem.h"

namespace game {

/// The narrow tile, orange or green, that avatars, gifts and gold packs share. Only its button takes taps.
class ListItem : public MarketItem {
protected:
    enum class Currency { ZUZ, GOLD };

    using MarketItem::MarketItem;

    /// Puts the price on the corner's sash, and offers the article.
    void showPrice(int price, Currency currency);
    /// In place of a price, for an article that has no picture yet: the tile then never changes or acts.
    void showComingSoon();
    /// Centres the picture `rise` above the tile's middle, under the sash.
    void showPicture(const std::shared_ptr<engine::Node>& picture, float rise);

private:
    /// Hides every part that depends on the article.
    void hideParts();
};

}  // namespace game
