#pragma once

#include "game/popup/market/ItemContainer.h"

namespace game {

/// The gold packs, in a grid of three columns that does not scroll.
class SingleContainer : public ItemContainer {
public:
    explicit SingleContainer(ListPatterns patterns);

    void addPack(Checkout& checkout, const ItemRow& pack);

private:
    ListPatterns _patterns;
};

}  // namespace game
