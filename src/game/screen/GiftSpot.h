#pragma once

#include "engine/Node.h"

namespace game {

struct GiftRow;

/// Where a gift to a player comes to rest, after flying over from the other player's spot.
class GiftSpot : public engine::Node {
public:
    /// Stands at the middle of its sibling `presentIcon`, which it hides while it holds a gift.
    explicit GiftSpot(engine::Node& presentIcon);

    /// The gift sets out from `startX` of the parent's coordinates. The earlier one goes at once.
    void receive(const GiftRow& gift, float startX);
    void clear();

private:
    void giftLoaded(std::shared_ptr<engine::Node> present);
    void animatedGiftLoaded(std::shared_ptr<engine::Node> animatedGift);
    void flyIn(engine::Node& gift);

    engine::Node& _presentIcon;
    float _startX = 0;
    engine::Handle _load;
    engine::Handle _flight;
};

}  // namespace game
