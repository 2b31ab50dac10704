#include "game/screen/template/WhatsUpPanel.h"

#include "game/screen/template/Feed.h"

namespace game {
namespace {
constexpr float CARD_PITCH = 80;
}

WhatsUpPanel::WhatsUpPanel(engine::Image& cardBackground) : Node("News"), _cardBackground(cardBackground) {
    setPosition(cardBackground.position());
    cardBackground.setVisible(false);
}

void WhatsUpPanel::update(const std::vector<FeedRow>& entries) {
    for (const FeedRow& entry : entries) {
        if (Language::getNewsDescription(entry.feedType).empty()) continue;
        Feed*& card = _cards[_next];
        if (!card) {
            card = &add<Feed>(_cardBackground);
            card->setY(CARD_PITCH * static_cast<float>(_next));
        }
        card->update(entry);
        _next = (_next + 1) % _cards.size();
    }
}

}  // namespace game
