#pragma once

#include <array>
#include <vector>

#include "engine/Image.h"
#include "game/human/Rows.h"

namespace game {

class Feed;

/// The lobby's news: four cards used as a ring, so that new news overwrites the oldest.
class WhatsUpPanel : public engine::Node {
public:
    /// The first card stands where `cardBackground` does, which is hidden and must live as long as the panel.
    explicit WhatsUpPanel(engine::Image& cardBackground);

    void update(const std::vector<FeedRow>& entries);

private:
    const engine::Image& _cardBackground;
    std::array<Feed*, 4> _cards{};
    size_t _next = 0;
};

}  // namespace game
