/*
 * Announces the daily bonus as one large amount and three cards for yesterday, today and tomorrow.
 * The constructor places empty texts, and update fills them on each opening, so the same dialog
 * can be shown again with other numbers.
 */
#include "game/popup/DailyPopup.h"

#include <numbers>

#include "game/app/Language.h"
#include "game/popup/DialogFactories.h"
#include "game/ui/PopIn.h"

namespace game {
namespace {

constexpr engine::Color SASH_RED = 0xFF0000;
// In radians: a quarter of pi is 45 degrees.
constexpr float SASH_SLANT = -std::numbers::pi_v<float> / 4;

}  // namespace

DialogPtr<DailyBonusArgs> makeDialog(const DailyBonusArgs&) {
    return std::make_shared<DailyPopup>();
}

DailyPopup::DailyPopup() : Dialog("Popup2", "Daily_Bonus") {
    label("Title", "dailyBonus", {.size = 44});
    text({620, 118, 140, 100}, Language::getText("dailyTomorrow"), {.size = 16, .color = engine::BLACK});
    _moneyText = &text({187, 124, 240, 70}, "",
                       {.size = 60, .color = engine::BLACK, .align = engine::HAlign::RIGHT, .oneLine = true});
    _yesterday = addCard({16, 310}, {83, 368, 129, 34}, 24);
    _today = addCard({254, 288}, {353, 362, 155, 41}, 30);
    _tomorrow = addCard({566, 310}, {641, 368, 129, 34}, 24);
    button("Daily_Button", "ok", [this] { close(); }, {.color = engine::BLACK});
}

void DailyPopup::update(const DailyBonusArgs& bonus) {
    _moneyText->setText(std::to_string(bonus.today));
    // The LL suffix widens the sum, so an int day at either end of its range does not overflow.
    // Day 5 labels the cards 4, 5 and 6.
    _yesterday.show(bonus.day - 1LL, bonus.yesterday);
    _today.show(bonus.day, bonus.today);
    _tomorrow.show(bonus.day + 1LL, bonus.tomorrow);
    _entrance = popIn(image("Daily_Prize"));
}

// The sash has one size on all cards; only its place, and the box and letter size of the amount,
// differ.
DailyPopup::DayCard DailyPopup::addCard(engine::Point sash, engine::Rect amount, float amountSize) {
    engine::TextField& day = text({sash.x, sash.y, 130, 36}, "", {.size = 24, .color = SASH_RED, .oneLine = true});
    day.setRotation(SASH_SLANT);
    return {&day, &text(amount, "", {.size = amountSize, .align = engine::HAlign::LEFT, .oneLine = true})};
}

// Needs a card made by addCard, since a default one holds null pointers. It can be const because
// it changes the texts pointed to, not the card.
void DailyPopup::DayCard::show(long long dayNumber, int gold) const {
    day->setText(Language::getText("day") + ' ' + std::to_string(dayNumber));
    amount->setText(std::to_string(gold));
}

}  // namespace game
