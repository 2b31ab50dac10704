/*
 * Replaces the look's size by a quarter of the picture's height, rounded down: a height of 90
 * gives 22.
 */
#include "game/ui/RoundButton.h"

#include <cmath>

namespace game {

RoundButton::RoundButton(const std::shared_ptr<engine::Node>& display, std::string_view key,
                         std::function<void()> action, const LabelLook& look)
    : Button(display, key, std::move(action),
             {look.color, look.marginX, look.marginY, std::floor(display->height() / 4)}) {}

}  // namespace game
