/*
 * Draws a text inside a picture and removes itself when its countdown ends.
 */
#include "game/popup/info/InfoBox.h"

#include "engine/Timers.h"
#include "game/app/Assets.h"
#include "game/util/Library.h"

namespace game {

InfoBox::InfoBox(const std::string& text) : Node("InfoBox") {
    constexpr float PADDING = 8;
    setTouchable(false);
    const engine::Rect picture = addChild(Assets::getImage("Popup", "Warning_Small")).bounds();
    Library::createText(*this, engine::inflated(picture, -PADDING), text, {.size = 16});
    hold(engine::every(1000, [this] {
        // The fourth tick removes the box; one call of delay before that makes it the fifth.
        if (--_secondsLeft == 0) removeFromParent();
    }));
}

}  // namespace game
