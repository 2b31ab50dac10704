#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Tables.h"
#include "game/ui/View.h"

namespace game {

class Checkout;

/// A tile of the market. It knows from the start whether its article is owned and in use, but has no content, and
/// loads nothing, until `build`.
class MarketItem : public View {
public:
    /// Makes the content; only the first call does anything.
    void build();

    /// Shows the article as for sale, owned or in use.
    void arrangeButton();
    /// Shows it as a present for a friend, whatever the player owns.
    void arrangeToSend();
    /// Takes the article's state from a whole inventory.
    void update(const Inventory& inventory);

protected:
    /// The pattern, the checkout and the row must outlive the tile.
    MarketItem(const View& pattern, Checkout& checkout, const ItemRow& item);
    MarketItem(const View& pattern, const GiftRow& gift);

    /// Fills the fresh copy of the pattern.
    virtual void buildContent() = 0;
    /// Adds the button, and from then on shows and hides the price's parts with the state. A tile that never calls
    /// this has no action and no states.
    void offer(std::vector<engine::Node*> priceParts);
    /// Lets a tap anywhere on the tile act, not only one on its button.
    void actOnWholeTile();

private:
    MarketItem(const View& pattern, std::string name);

    void showState();
    void touched(const engine::Touch& touch);

    const View& _pattern;
    std::optional<int> _itemId;  ///< None for a gold pack and a gift, which are never owned.
    bool _isGift = false;
    std::function<void()> _action;
    bool _built = false;
    bool _toFriend = false;
    bool _owned = false;
    bool _inUse = false;
    std::vector<engine::Node*> _priceParts;
    Button* _buyButton = nullptr;
    engine::Node* _tapArea = nullptr;
    std::optional<int> _tap;  ///< The touch that has not strayed since it began on the tap area.
};

}  // namespace game
