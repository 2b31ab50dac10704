/*
 * Draws one pairing as two mirrored sides, each with a picture and a name, over a copy of a given
 * background. The constructor lays out the sides once, and update only changes what they show.
 */
#include "game/popup/FirstStageGame.h"

#include "game/app/Layout.h"
#include "game/popup/TournamentParts.h"

namespace game {
namespace {

constexpr float PICTURE_SIDE = 37;
constexpr float PICTURE_RADIUS = 4;
constexpr float NAME_INSET = 44;
constexpr float NAME_WIDTH = 124;

}  // namespace

FirstStageGame::FirstStageGame(const engine::Image& background) : View("Pairing") {
    Layout::copyChildren({&background}, *this);
    const float right = background.size().width;
    _first = addSide(0, NAME_INSET, engine::HAlign::LEFT);
    // Mirrors the first side from the right edge: at a width of 400 the picture starts at 363 and
    // the name runs from 232 to 356, which leaves the same gap of 7 as on the left.
    _second = addSide(right - PICTURE_SIDE, right - NAME_INSET - NAME_WIDTH, engine::HAlign::RIGHT);
}

void FirstStageGame::update(const Contestant& first, const Contestant& second) {
    _first.show(first);
    _second.show(second);
}

FirstStageGame::Side FirstStageGame::addSide(float pictureX, float nameX, engine::HAlign align) {
    auto& slot = add<PictureSlot>(engine::Size{PICTURE_SIDE, PICTURE_SIDE});
    slot.setX(pictureX);
    slot.setCornerRadius(PICTURE_RADIUS);
    const TextLook look{.size = 14, .color = engine::BLACK, .align = align, .oneLine = true};
    return {&slot, &text({nameX, 0, NAME_WIDTH, PICTURE_SIDE}, "", look)};
}

void FirstStageGame::Side::show(const Contestant& contestant) const {
    picture->show(contestant.player);
    // Only a vacant place gets the question mark; a player missing from the answer goes through
    // contestantName with an empty summary.
    name->setText(contestant.isVacant ? "?" : cutName(contestantName(contestant.player)));
}

}  // namespace game
