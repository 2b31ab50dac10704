#pragma once

#include "engine/Node.h"

namespace game {

struct GiftRow;

/// Where a gift to a player comes to rest, after flying over from the other player's spot.
class GiftSpot : public engine::Node {
public:
    /// Stands at the middle of its sibling `placeholder`, which it hides while it holds a gift.
    explicit GiftSpot(engine::Node& placeholder);

    /// The earlier gift goes at once.
    void receive(const GiftRow& gift, const GiftSpot& from);
    void clear();

private:
    void flyIn(engine::Node& gift, float startX);

    engine::Node& _placeholder;
    engine::Handle _load;
    engine::Handle _flight;
};

}  // namespace game
