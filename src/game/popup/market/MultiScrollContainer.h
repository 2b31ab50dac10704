#pragma once

#include "game/popup/market/MultiScrollContainerItem.h"
#include "game/popup/market/Scrollable.h"

namespace game {

/// The list of avatars, or of gifts: an orange row above a green one.
class MultiScrollContainer : public Scrollable {
public:
    explicit MultiScrollContainer(ListPatterns patterns)
        : Scrollable(patterns.orange, INDENT, 0), _patterns(patterns) {}

    void addAvatar(Checkout& checkout, const ItemRow& avatar) {
        append(std::make_shared<MultiScrollContainerItem>(_patterns.at(count()), checkout, avatar));
    }
    void addGift(const GiftRow& gift) {
        append(std::make_shared<MultiScrollContainerItem>(_patterns.at(count()), gift));
    }

private:
    static constexpr float INDENT = 20;

    ListPatterns _patterns;
};

}  // namespace game
