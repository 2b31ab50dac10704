#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// The bonus for coming back day after day. It only announces it: the gold arrives with the player's record.
class DailyPopup : public Dialog<DailyBonusArgs> {
public:
    DailyPopup();

    void update(const DailyBonusArgs& bonus) override;

private:
    struct DayCard {
        engine::TextField* day = nullptr;
        engine::TextField* amount = nullptr;

        void show(long long dayNumber, int gold) const;
    };

    DayCard addCard(engine::Point sash, engine::Rect amount, float amountSize);

    engine::TextField* _moneyText = nullptr;
    DayCard _yesterday;
    DayCard _today;
    DayCard _tomorrow;
    platform::Handle _entrance;
};

}  // namespace game
