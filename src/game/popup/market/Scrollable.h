#pragma once

#include <memory>

#include "engine/ScrollView.h"
#include "game/popup/market/ItemContainer.h"

namespace game {

/// A list of two rows, filled column by column, which the player drags or moves with the market's arrows.
class Scrollable : public ItemContainer {
public:
    /// Each glides by one tile's width.
    void right();
    void left();

protected:
    /// The list stands `indent` to the right of the pattern, and its columns are `gap` apart.
    Scrollable(const View& pattern, float indent, float gap);

    void append(std::shared_ptr<MarketItem> item);

private:
    engine::Size _tile;
    float _gap;
    engine::ScrollView& _view;
};

}  // namespace game
