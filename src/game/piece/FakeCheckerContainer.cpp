/*
 * Shows a ghost checker that stays hidden until it is placed, scaled to fit the perspective at
 * that height of the board.
 */
#include "game/piece/FakeCheckerContainer.h"

#include "game/app/Assets.h"
#include "game/piece/BoardGeometry.h"

namespace game {

FakeCheckerContainer::FakeCheckerContainer() : Image(Assets::getTexture("FakeChecker")) {
    setName("FakeChecker");
    centerPivot();
    setVisible(false);
}

void FakeCheckerContainer::showAt(engine::Point place) {
    setPosition(place);
    setScale(geometry::perspectiveScale(place.y));
    setVisible(true);
}

}  // namespace game
