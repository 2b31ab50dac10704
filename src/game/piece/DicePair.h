#pragma once

#include <array>

#include "game/piece/DiceImage.h"

namespace game {

/// The two dice of one side. The start roll is thrown with the second alone.
struct DicePair {
    DicePair(engine::Node& parent, const std::array<engine::Point, 2>& corners, bool opponent)
        : first(parent.add<DiceImage>(corners[0], opponent)), second(parent.add<DiceImage>(corners[1], opponent)) {}

    void setDice(int firstValue, int secondValue) {
        first.setDice(firstValue);
        second.setDice(secondValue);
    }

    void hide() {
        first.hide();
        second.hide();
    }

    DiceImage& first;
    DiceImage& second;
};

}  // namespace game
