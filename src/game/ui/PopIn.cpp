/*
 * Measures the prize at full size, then tweens it from 0.3 to full scale.
 */
#include "game/ui/PopIn.h"

#include "engine/Tween.h"

namespace game {

platform::Handle popIn(engine::Node& prize) {
    constexpr float START_SCALE = 0.3F;
    constexpr platform::Milliseconds DURATION = 550;
    prize.setScale(1);
    // Position and pivot both move to the middle, so the prize doesn't jump.
    prize.setPosition(prize.bounds().center());
    prize.centerPivot();
    prize.setScale(START_SCALE);
    return engine::tween(prize, DURATION, {.scale = 1, .easing = engine::Easing::BACK_OUT});
}

}  // namespace game
