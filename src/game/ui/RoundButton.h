#pragma once

#include "game/ui/Button.h"

namespace game {

/// A button whose label is a quarter as high as its picture, so that it fits a disc.
/// `Button::over<RoundButton>(image("Dice_Button"), "roll", action)`.
class RoundButton : public Button {
public:
    RoundButton(const std::shared_ptr<engine::Node>& display, std::string_view key, std::function<void()> action,
                const LabelLook& look = {});
};

}  // namespace game
