#pragma once

#include "game/popup/market/ListItem.h"

namespace game {

/// The tile of a gold pack.
class SingleContainerItem : public ListItem {
public:
    /// `ordinal` is the pack's place among the packs, from 1; it chooses the picture.
    SingleContainerItem(const View& pattern, Checkout& checkout, const ItemRow& pack, size_t ordinal)
        : ListItem(pattern, checkout, pack), _pack(pack), _ordinal(ordinal) {}

private:
    void buildContent() override;

    const ItemRow& _pack;
    size_t _ordinal;
};

}  // namespace game
