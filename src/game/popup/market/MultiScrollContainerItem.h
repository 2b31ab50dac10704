#pragma once

#include "game/popup/market/ListItem.h"
#include "game/util/ProxyImageLoader.h"

namespace game {

/// The tile of an avatar or of a gift, still or animated.
class MultiScrollContainerItem : public ListItem {
public:
    MultiScrollContainerItem(const View& pattern, Checkout& checkout, const ItemRow& avatar)
        : ListItem(pattern, checkout, avatar), _avatar(&avatar) {}
    MultiScrollContainerItem(const View& pattern, const GiftRow& gift) : ListItem(pattern, gift), _gift(&gift) {}

private:
    void buildContent() override;
    void loadStill(const std::string& path);
    void loadAnimation(const std::string& path, const std::string& prefix);

    // Exactly one is set.
    const ItemRow* _avatar = nullptr;
    const GiftRow* _gift = nullptr;
    ProxyImageLoader _loader;
};

}  // namespace game
