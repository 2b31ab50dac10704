/*
 * Shows a number of borne-off checkers by making that many pictures visible. All pictures are
 * created once, each a STEP further along than the last.
 */
#include "game/piece/CollectedCheckerSlot.h"

#include "game/piece/BoardTypes.h"

namespace game {
namespace {

constexpr engine::Point STEP{2, 13};

}  // namespace

CollectedCheckerSlot::CollectedCheckerSlot(engine::Point corner) : Node("Tray") {
    setPosition(corner);
    for (int place = 0; place < CHECKERS_PER_SIDE; ++place) {
        engine::Image& image = add<engine::Image>();
        image.setPosition(STEP.x * static_cast<float>(place), STEP.y * static_cast<float>(place));
        _images.push_back(&image);
    }
    setCurrentFrame(0);
}

void CollectedCheckerSlot::changeTexture(const engine::Texture& texture) {
    for (engine::Image* image : _images) image->setTexture(texture);
}

void CollectedCheckerSlot::setCurrentFrame(int count) {
    _currentFrame = count;
    // The count is used up by the loop, hence the copy taken before it. With 2, the tests are 2 >
    // 0, 1 > 0, 0 > 0, so the first two pictures show.
    for (engine::Image* image : _images) image->setVisible(count-- > 0);
}

}  // namespace game
