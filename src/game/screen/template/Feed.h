#pragma once

#include "game/app/Language.h"
#include "game/human/Rows.h"
#include "game/ui/View.h"

namespace game {

/// One card of the news panel: a player and a line about them.
class Feed : public View, public Changable {
public:
    explicit Feed(const engine::Image& background);

    void update(const FeedRow& entry);
    void changeLanguage() override;

private:
    FeedRow _entry;
    PictureSlot* _picture = nullptr;
    engine::TextField* _nameText = nullptr;
    engine::TextField* _newsText = nullptr;
};

}  // namespace game
