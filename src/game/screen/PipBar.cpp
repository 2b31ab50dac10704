/*
 * Draws the race as two stacked pictures, with a percentage at either end.
 */
#include "game/screen/PipBar.h"

namespace game {
namespace {

constexpr float TEXT_MARGIN = 10;

}  // namespace

PipBar::PipBar(engine::Image& mine, engine::Image& opponent) : View("Pip_Bar"), _mine(mine) {
    addChild(opponent);
    addChild(mine);
    setTouchable(false);

    const engine::Rect bar = mine.bounds();
    const auto percentage = [&](float x, engine::HAlign align) {
        return &text({x, bar.y, bar.width / 2 - TEXT_MARGIN, bar.height}, "",
                     {.size = 16, .font = Fonts::MyriadProSemiBold, .align = align, .oneLine = true});
    };
    _myBarText = percentage(bar.x + TEXT_MARGIN, engine::HAlign::LEFT);
    // The box is narrower than its half by the margin, so the text ends 10 short of the right
    // edge.
    _opponentBarText = percentage(bar.x + bar.width / 2, engine::HAlign::RIGHT);
}

void PipBar::show(int share) {
    // Cut off rather than squeezed, so that the rounded end keeps its shape.
    const engine::Size full = _mine.size();
    // A `share` of 40 leaves 60 percent of the player's picture and reads "%60" against "%40".
    _mine.setClip(engine::Rect{0, 0, full.width * static_cast<float>(100 - share) / 100, full.height});
    _myBarText->setText("%" + std::to_string(100 - share));
    _opponentBarText->setText("%" + std::to_string(share));
}

}  // namespace game
